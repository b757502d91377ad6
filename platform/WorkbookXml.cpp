/*
 * Feeds a workbook's XML, from a ZIP archive's part or from a flat file, to a QXmlStreamReader
 * token by token. Bytes run from the source device through a Guard, which counts them and cuts the
 * stream off past a bound; Next() then moves the reader and keeps the depth that Skip(), AddText()
 * and NextWithin() stop by. Failures leave as a thrown Refused with a message for the user. The
 * count of bytes read belongs to the caller and is held by reference, so it must outlive the
 * Archive and its XmlParts.
 */
#include "platform/WorkbookXml.h"

#include <string_view>

#include "classwork/variants/TextDecoding.h"
#include "packages/Packages.h"
#include "packages/PackagesModule.h"

namespace rgr::workbook {

namespace {

// Far beyond a class's, short of a zip bomb's: what one part may unpack to, what the
// parts may unpack to in all (every sheet tried, an .ods's content read twice), how
// far a run of text or a tag may go without a "<" (the reader holds it whole), and how
// deep elements may nest (the reader keeps a record of each one open).
constexpr qint64 kMostPartBytes = qint64(256) << 20;
constexpr qint64 kMostReadBytes = qint64(1) << 30;
constexpr qint64 kMostStretchBytes = qint64(64) << 20;
constexpr int kMostDepth = 256;
constexpr std::size_t kMostTextBytes = std::size_t(256) << 20;

std::unique_ptr<QBuffer> OpenBuffer(const QByteArray& bytes) {
  auto buffer = std::make_unique<QBuffer>();
  // The data goes in before the opening: QBuffer ignores setData() once it is open.
  buffer->setData(bytes);
  buffer->open(QIODevice::ReadOnly);
  return buffer;
}

// The module's function, or the workbook refused for want of the module.
template <typename Function>
Function& Unzip(const char* name) {
  // A missing module becomes a Refused here, so callers meet one kind of refusal whatever went
  // wrong.
  try {
    return Packaged<Function>(name);
  } catch (const PackagesMissing& missing) {
    throw Refused{missing.Message()};
  }
}

bool Intact(QIODevice* part) { return Unzip<decltype(rgr_unzip_intact)>("rgr_unzip_intact")(part); }

}  // namespace

void Damaged(const QString& what) {
  throw Refused{u"таблица повреждена или сохранена не до конца (" + what.toStdU16String() + u"); " +
                std::u16string(kSaveAsCsv)};
}

void TextBudget::Spend(std::size_t bytes, std::size_t times) {
  // Dividing what is left, rather than multiplying `bytes`, cannot overflow. With 200 MiB spent,
  // 20 MiB three times is refused, since 56 / 3 is under 19. As spent_ never passes the limit, the
  // subtraction cannot wrap below zero.
  if (times != 0 && bytes > (kMostTextBytes - spent_) / times) Over();
  spent_ += bytes * times;
}

void TextBudget::Afford(std::size_t bytes) const {
  if (bytes > kMostTextBytes - spent_) Over();
}

void TextBudget::Over() const {
  throw Refused{std::u16string(place_) + u" больше 256 МиБ текста: это не файл вариантов"};
}

// The source's bytes as the reader asks for them, cut off past a bound: the reading
// then fails, and passed() tells which bound it was.
class XmlPart::Guard final : public QIODevice {
 public:
  enum class Bound { None, Part, Reading, Stretch };

  Guard(QIODevice& source, qint64& read) : source_(source), read_(read) { open(ReadOnly | Unbuffered); }

  Bound passed() const { return passed_; }
  bool isSequential() const override { return true; }
  bool atEnd() const override { return passed_ != Bound::None || source_.atEnd(); }

 protected:
  qint64 readData(char* data, qint64 most) override {
    if (passed_ != Bound::None) return -1;
    const qint64 got = source_.read(data, most);
    if (got <= 0) return got;
    part_ += got;
    read_ += got;
    const std::size_t bracket = std::string_view(data, std::size_t(got)).rfind('<');
    // Only the bytes after the block's last "<" count on: a 10-byte block with it at index 6
    // leaves a stretch of 3. A block without one adds its whole length to the stretch before it.
    stretch_ = bracket != std::string_view::npos ? got - 1 - qint64(bracket) : stretch_ + got;
    passed_ = part_ > kMostPartBytes         ? Bound::Part
              : read_ > kMostReadBytes       ? Bound::Reading
              : stretch_ > kMostStretchBytes ? Bound::Stretch
                                             : Bound::None;
    // The block that crosses a bound is withheld too, so the reader sees a failed read and not a
    // shortened document.
    return passed_ == Bound::None ? got : -1;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QIODevice& source_;
  qint64& read_;
  qint64 part_ = 0, stretch_ = 0;
  Bound passed_ = Bound::None;
};

// The guard takes the member `zipped_`, as the parameter is already moved from. Source, guard and
// reader are declared in that order because each refers to the one before; reordering the fields
// would break construction and destruction.
XmlPart::XmlPart(std::unique_ptr<QIODevice> part, const QString& path, qint64& read)
    : zipped_(std::move(part)), path_(path), guard_(std::make_unique<Guard>(*zipped_, read)), xml_(guard_.get()) {}

XmlPart::XmlPart(const QByteArray& flat, qint64& read)
    : flat_(OpenBuffer(flat)), guard_(std::make_unique<Guard>(*flat_, read)), xml_(guard_.get()) {}

// Defined here, where Guard is a complete type, as its unique_ptr needs.
XmlPart::~XmlPart() = default;

bool XmlPart::Next() {
  if (ended_) return false;
  switch (xml_.readNext()) {
    case QXmlStreamReader::StartElement:
      if (++depth_ > kMostDepth) Damaged(Where() + QStringLiteral(" элементы вложены глубже %1").arg(kMostDepth));
      break;
    case QXmlStreamReader::EndElement:
      // An element's own end tag brings the depth one below that of its start. For one entered at
      // depth 3, a child's end gives 3 and NextWithin(3) goes on; its own end gives 2 and stops
      // it.
      --depth_;
      break;
    case QXmlStreamReader::DTD:
      Damaged(Where() + QStringLiteral(" есть объявление DTD, а таблицы его не пишут"));
    case QXmlStreamReader::EndDocument:
      Ended();
      return false;
    case QXmlStreamReader::Invalid:
      Failed();
    default:
      break;
  }
  return true;
}

void XmlPart::Skip() {
  // The element's end tag is consumed as well, so a caller's loop goes on with the next sibling.
  for (const int inside = depth_; NextWithin(inside);) {
  }
}

void XmlPart::AddText(QString& text, const TextBudget& budget) {
  for (const int inside = depth_; NextWithin(inside);)
    if (xml_.isCharacters()) {
      // Checks the whole of `text`, earlier contents included, before it grows. Nothing is spent
      // here: whoever keeps the text has to Spend() it.
      budget.Afford(TextBytes(std::size_t(text.size() + xml_.text().size())));
      text += xml_.text();
    }
}

// A part read to its end has its checksum checked on closing.
void XmlPart::Ended() {
  ended_ = true;
  if (!zipped_) return;
  zipped_->close();
  if (!Intact(zipped_.get())) Damaged(What() + QStringLiteral(" не распаковывается"));
}

void XmlPart::Failed() const {
  // The likeliest cause comes first: a stream cut off by the guard, or one that does not unpack,
  // also looks like broken markup to the reader. Only when neither holds is the XML itself blamed,
  // with its line.
  switch (guard_->passed()) {
    case Guard::Bound::Part:
      Damaged(What() + QStringLiteral(" больше 256 МиБ"));
    case Guard::Bound::Reading:
      throw Refused{u"в книге больше 1 ГиБ разметки: это не файл вариантов"};
    case Guard::Bound::Stretch:
      Damaged(Where() + QStringLiteral(" больше 64 МиБ подряд без разметки"));
    case Guard::Bound::None:
      break;
  }
  if (zipped_ && !Intact(zipped_.get())) Damaged(What() + QStringLiteral(" не распаковывается"));
  Damaged(QStringLiteral("ошибка разметки %1, строка %2").arg(Where()).arg(xml_.lineNumber()));
}

QString XmlPart::Where() const {
  return path_.isEmpty() ? QStringLiteral("в файле") : QStringLiteral("в части «%1»").arg(path_);
}

QString XmlPart::What() const {
  return path_.isEmpty() ? QStringLiteral("файл") : QStringLiteral("часть «%1»").arg(path_);
}

Archive::Archive(const QByteArray& bytes, qint64& read)
    : zip_(Unzip<decltype(rgr_unzip_open)>("rgr_unzip_open")(bytes), &Unzip<decltype(rgr_unzip_close)>("rgr_unzip_close")),
      read_(read) {
  if (!zip_) Damaged(QStringLiteral("архив ZIP не читается"));
}

Archive::~Archive() = default;

bool Archive::Has(const QString& path) { return Unzip<decltype(rgr_unzip_select)>("rgr_unzip_select")(zip_.get(), path); }

std::unique_ptr<QIODevice> Archive::Part() {
  return std::unique_ptr<QIODevice>(Unzip<decltype(rgr_unzip_part)>("rgr_unzip_part")(zip_.get()));
}

std::unique_ptr<XmlPart> Archive::Open(const QString& path) {
  // Has() also selects the part that Part() then opens, so the two calls must stay in this order.
  if (!Has(path)) Damaged(QStringLiteral("нет части «%1»").arg(path));
  std::unique_ptr<QIODevice> part = Part();
  if (!part) Damaged(QStringLiteral("часть «%1» не открывается").arg(path));
  return std::make_unique<XmlPart>(std::move(part), path, read_);
}

QByteArray Archive::Head(const QString& path, qint64 most) {
  if (!Has(path)) return {};
  // No Guard stands here, so these bytes are not added to `read_`; `most` is what limits them.
  const std::unique_ptr<QIODevice> part = Part();
  return part ? part->read(most) : QByteArray();
}

}  // namespace rgr::workbook
