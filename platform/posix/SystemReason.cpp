/*
 * Turns an errno value into a short Russian reason, falling back to the error's symbolic name, or
 * its number where no name is to be had.
 */
#include "SystemReason.h"

#include <cerrno>
#include <cstring>

namespace rgr {

std::string SystemReason(int error) {
  switch (error) {
    case ENOENT: return "нет такого файла или папки";
    case ENOTDIR: return "часть пути — не папка";
    case EISDIR: return "это папка";
    case EACCES: return "нет права доступа";
    case EPERM: return "действие не разрешено";
    case EROFS: return "файловая система только для чтения";
    case ENOSPC: return "на диске нет места";
#ifdef EDQUOT
    // Not every platform defines this one, hence the guard.
    case EDQUOT: return "исчерпана дисковая квота";
#endif
    // Append() also sets this for input past kInputLimit, so the user reads the same words for it.
    case EFBIG: return "файл слишком велик";
    case EIO: return "ошибка ввода-вывода";
    case EBADF: return "дескриптор файла закрыт или открыт не для этого";
    case EPIPE: return "читающая сторона канала закрыта";
    case ELOOP: return "слишком много символических ссылок";
    case ENAMETOOLONG: return "слишком длинное имя";
    // The process's own limit and the system's differ, but the user is told the same.
    case EMFILE:
    case ENFILE: return "открыто слишком много файлов";
    case ENOMEM: return "не хватает памяти";
    case ENXIO: return "нет такого устройства или адреса";
    case ENODEV: return "нет такого устройства";
    case EINVAL: return "недопустимый аргумент";
    case EBUSY: return "устройство или ресурс заняты";
    case ETXTBSY: return "файл занят";
    case EEXIST: return "файл уже существует";
    case EXDEV: return "файлы на разных файловых системах";
    // On Linux EWOULDBLOCK has the same value, so a case of its own would be a duplicate label.
    case EAGAIN: return "ресурс временно недоступен";
    case ECONNRESET: return "соединение сброшено";
    default: break;
  }
#ifdef _WIN32
  // Windows' C library names no error.
  return "системная ошибка " + std::to_string(error);
#else
  // A glibc function that gives null for a number it does not know; building a string from that
  // null would be undefined.
  const char* name = strerrorname_np(error);
  return "системная ошибка " + (name ? std::string(name) : std::to_string(error));
#endif
}

}  // namespace rgr
