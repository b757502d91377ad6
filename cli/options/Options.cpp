/*
 * Turns the argument list into an Options value or a single error text, in two stages. Reading
 * first splits the arguments by form alone into options and operands, resolving shortened names
 * against one table. ParseOptions then settles what is being asked for: help or version, the
 * teacher's window, one of the three actions, or the plain window. ForAction checks an action's
 * options and their values. The first error found ends the work, and the caller gets default
 * options with it.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "classwork/variants/ClassColumns.h"
#include "texts/Quoted.h"

namespace rgr {

namespace {

enum class Name {
  Batch, Check, MakeVariants,  // the actions
  Format, ReportDir, ReportFormat, MaxSeconds, Summary, Tolerance, DecimalSeparator, Seed, Sheet,
  // All title columns share this one id; Given::name tells them apart.
  TitleField,  // one of the reports' title page, named after its column
  Help, Version, Teacher
};

struct OptionForm {
  std::string_view name;
  char letter;  // the short form, if any; none of them takes a value
  // Required takes its value after "=" or from the next argument. Optional takes it only after
  // "=", so in "--batch a.csv" the file stays an operand, and ForAction picks it up from there.
  enum { None, Required, Optional } value;
  Name id;
};

constexpr OptionForm kActionOptionForms[] = {
    {"batch", 0, OptionForm::Optional, Name::Batch},         {"format", 0, OptionForm::Required, Name::Format},
    {"report-dir", 0, OptionForm::Required, Name::ReportDir}, {"report-format", 0, OptionForm::Required, Name::ReportFormat},
    {"max-seconds", 0, OptionForm::Required, Name::MaxSeconds}, {"check", 0, OptionForm::Optional, Name::Check},
    {"make-variants", 0, OptionForm::Required, Name::MakeVariants}, {"summary", 0, OptionForm::Required, Name::Summary},
    {"tolerance", 0, OptionForm::Required, Name::Tolerance},  {"decimal-separator", 0, OptionForm::Required, Name::DecimalSeparator},
    {"seed", 0, OptionForm::Required, Name::Seed},                {"sheet", 0, OptionForm::Required, Name::Sheet},
    {"help", 'h', OptionForm::None, Name::Help},              {"version", 'v', OptionForm::None, Name::Version},
    {"teacher", 0, OptionForm::None, Name::Teacher},
};

// Every option: the actions' own, then a title page's field for each column a class
// file may give it, named as the field is ("--group", "--city").
const std::vector<OptionForm>& OptionForms() {
  // Built on the first call and never changed after that, so pointers to its elements and views of
  // their names stay good for the rest of the run.
  static const std::vector<OptionForm> forms = [] {
    std::vector<OptionForm> all(std::begin(kActionOptionForms), std::end(kActionOptionForms));
    for (const ClassColumn& column : kClassColumns)
      if (column.kind == ClassColumn::Title) all.push_back({column.titleKey, 0, OptionForm::Required, Name::TitleField});
    return all;
  }();
  return forms;
}

// The options each action takes besides its own.
constexpr Name kBatchOptions[] = {Name::Format, Name::ReportDir, Name::ReportFormat, Name::MaxSeconds, Name::Summary,
                                  Name::DecimalSeparator, Name::Sheet, Name::TitleField};
// An option missing from all three lists is refused with every action, and ActionsTaking then has
// no action to name in the message.
constexpr Name kCheckOptions[] = {Name::ReportDir, Name::ReportFormat, Name::MaxSeconds, Name::Summary, Name::Tolerance,
                                  Name::DecimalSeparator, Name::Sheet, Name::TitleField};
constexpr Name kMakeVariantsOptions[] = {Name::Seed, Name::DecimalSeparator, Name::Format, Name::Tolerance};

// One option as it was given: its full name, its name as typed ("--form", "-h") and its value.
struct Given {
  Name id;
  std::string_view name;
  std::string typed;
  // No value and an empty one differ: "--batch" leaves this unset, "--batch=" sets it to an empty
  // string.
  std::optional<std::string> value;
};


// The bytes of the UTF-8 character at `at`, so that "-ж" is quoted whole.
std::string_view CharacterAt(std::string_view text, std::size_t at) {
  // `at` must lie inside the text. The result is at least one byte long, which keeps the loop in
  // Letters moving. For "-ж", bytes 2D D0 B6, position 1 holds a lead byte and B6 continues it, so
  // two bytes come back; an ASCII byte or a stray continuation byte comes back alone.
  std::size_t end = at + 1;
  if (static_cast<unsigned char>(text[at]) >= 0xC0)
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return text.substr(at, end - at);
}

// The arguments split into options and operands; the first malformed one ends it.
class Reading {
 public:
  explicit Reading(const std::vector<std::string>& arguments) : arguments_(arguments) {
    bool optionsEnded = false;
    // Long moves next_ too when it takes the following argument as a value, so that argument is
    // not looked at again here.
    for (next_ = 0; next_ < arguments_.size() && error.empty();) {
      const std::string& argument = arguments_[next_++];
      // A lone "-" is shorter than two characters and so counts as an operand, as does everything
      // after "--".
      if (optionsEnded || argument.size() < 2 || argument[0] != '-')
        operands.push_back(argument);
      else if (argument == "--")
        optionsEnded = true;
      else if (argument[1] == '-')
        Long(argument);
      else
        Letters(argument);
    }
  }

  std::vector<Given> given;
  std::vector<std::string> operands;
  std::string error;

 private:
  void Long(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    // Without "=", `equals` is npos and the huge length is cut to the end of the text. "--seed=5"
    // gives equals = 6 and the four characters "seed".
    const std::string_view name = std::string_view(argument).substr(2, equals - 2);
    const std::string typed = "--" + std::string(name);
    const OptionForm* form = nullptr;
    std::string candidates;
    int count = 0;
    for (const OptionForm& s : OptionForms()) {
      // An exact name wins at once over longer ones that begin with it, and resetting the count
      // drops candidates met earlier. Otherwise a title field called "checker" would make
      // "--check" ambiguous.
      if (s.name == name) {
        form = &s;
        count = 1;
        break;
      }
      // A beginning must fit exactly one option: "--form" finds only "format", while "--report"
      // fits both "report-dir" and "report-format" and is refused with both named. The empty name
      // in "--=x" would fit them all, so it is left to fail as unknown.
      if (!name.empty() && s.name.starts_with(name)) {
        form = &s;
        candidates += (count++ == 0 ? "" : ", ") + Quoted("--" + std::string(s.name));
      }
    }
    if (count == 0) {
      error = "неизвестный параметр " + Quoted(argument);
      return;
    }
    if (count > 1) {
      error = "неоднозначный параметр " + Quoted(typed) + ": подходят " + candidates;
      return;
    }
    std::optional<std::string> value;
    if (equals != std::string::npos) {
      if (form->value == OptionForm::None) {
        error = "у параметра " + Quoted("--" + std::string(form->name)) + " не бывает значения: " + Quoted(argument);
        return;
      }
      value = argument.substr(equals + 1);
    } else if (form->value == OptionForm::Required) {
      if (next_ == arguments_.size()) {
        error = "у параметра " + Quoted(typed) + " нет значения";
        return;
      }
      // Taken whatever it looks like, so a value may begin with "-", and even "--" here is a value
      // and doesn't end the options.
      value = arguments_[next_++];
    }
    given.push_back({form->id, form->name, typed, value});
  }

  void Letters(const std::string& argument) {
    for (std::size_t at = 1; at < argument.size(); at += CharacterAt(argument, at).size()) {
      const OptionForm* form = nullptr;
      // Letterless options hold 0, which is skipped so that a zero byte in the argument can't
      // match them.
      for (const OptionForm& s : OptionForms())
        if (s.letter != 0 && s.letter == argument[at]) form = &s;
      const std::string typed = "-" + std::string(CharacterAt(argument, at));
      if (form == nullptr) {
        error = "неизвестный параметр " + Quoted(typed) + (argument.size() > typed.size() ? " в " + Quoted(argument) : "");
        return;
      }
      given.push_back({form->id, form->name, typed, {}});
    }
  }

  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
};

ParsedOptions Failed(std::string error) { return {{}, std::move(error)}; }

// A number with "." or "," before its fraction, or nothing.
std::optional<double> OptionNumber(std::string text) {
  // "1,5" becomes "1.5". A second separator, as in "1,2,3", stops the parse after "1.2", and the
  // leftover text makes the whole value invalid. from_chars ignores the locale and accepts "inf"
  // and "nan", hence the isfinite test.
  for (char& c : text)
    if (c == ',') c = '.';
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
  return value;
}

template <typename Number>
std::optional<Number> Whole(const std::string& text) {
  // The whole text must be digits, with a minus only for a signed Number: "12x", "+5" and a value
  // out of the type's range all give nothing.
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

std::string_view Spelling(Name id) {
  // Title fields share an id, so for them this would find just the first; it is called for
  // actions.
  for (const OptionForm& s : OptionForms())
    if (s.id == id) return s.name;
  return {};
}

bool Takes(Name action, Name option) {
  const auto has = [option](const auto& names) {
    for (Name n : names)
      if (n == option) return true;
    return false;
  };
  switch (action) {
    case Name::Batch: return has(kBatchOptions);
    case Name::Check: return has(kCheckOptions);
    // Stands for MakeVariants, so `action` must be one of the three actions.
    default: return has(kMakeVariantsOptions);
  }
}

// The actions that take `option`, for the message that it was given without one.
std::string ActionsTaking(Name option) {
  std::string named;
  for (Name action : {Name::Batch, Name::Check, Name::MakeVariants})
    if (Takes(action, option)) named += (named.empty() ? "" : " или ") + Quoted("--" + std::string(Spelling(action)));
  return named;
}

// "неверное время «0» у параметра «--max-s»: нужно ...": the value and the option as typed.
ParsedOptions Invalid(const std::string& what, const Given& given, const std::string& needed) {
  return Failed(what + " " + Quoted(given.value.value_or(std::string())) + " у параметра " + Quoted(given.typed) + ": " +
                needed);
}

// An action's options, each value checked where it was given; the last one counts.
ParsedOptions ForAction(const Reading& read, Name action) {
  Options o;
  o.action = action == Name::Batch   ? Options::Action::Batch
             : action == Name::Check ? Options::Action::Check
                                     : Options::Action::MakeVariants;
  std::vector<std::string> files;
  // Options::reportFormat has a default and can't show whether the option was given; this pointer
  // into read.given can.
  const Given* reportFormat = nullptr;
  for (const Given& g : read.given) {
    // value_or returns a temporary, and binding it to a const reference keeps it alive until the
    // end of this pass of the loop.
    const std::string& value = g.value.value_or(std::string());
    if (g.id != action && g.id != Name::Help && g.id != Name::Version && !Takes(action, g.id))
      return Failed("параметр " + Quoted(g.typed) + " не пишется с «--" + std::string(Spelling(action)) +
                    "», а нужен только с " + ActionsTaking(g.id));
    switch (g.id) {
      case Name::Batch:
      case Name::Check:
        if (g.value) files.push_back(value);
        break;
      case Name::MakeVariants: {
        const std::optional<int> count = Whole<int>(value);
        if (!count || *count < 1)
          return Invalid("неверное число вариантов", g, "нужно целое число больше нуля");
        o.variants = *count;
        break;
      }
      // The same option has two sets of values: "moodle" is good only with --make-variants,
      // "jsonl" only with --batch.
      case Name::Format:
        if (action == Name::MakeVariants) {
          if (value != "csv" && value != "moodle")
            return Failed("неизвестный вид вариантов " + Quoted(value) + ": нужен csv или moodle");
          o.moodle = value == "moodle";
        } else {
          if (value != "jsonl" && value != "csv")
            return Failed("неизвестный вид вывода " + Quoted(value) + ": нужен jsonl или csv");
          o.csv = value == "csv";
        }
        break;
      case Name::ReportDir:
        if (value.empty()) return Failed("пустое имя папки у параметра " + Quoted(g.typed));
        o.reportDir = value;
        break;
      case Name::ReportFormat:
        if (value != "pdf" && value != "odt" && value != "docx")
          return Failed("неизвестный вид отчёта " + Quoted(value) + ": нужен pdf, odt или docx");
        o.reportFormat = value;
        reportFormat = &g;
        break;
      case Name::MaxSeconds: {
        const std::optional<double> seconds = OptionNumber(value);
        // Zero is refused here although Options uses it for no limit; leaving the option out is
        // how to ask for that.
        if (!seconds || *seconds <= 0)
          return Invalid("неверное время", g, "нужно число секунд больше нуля");
        o.maxSeconds = *seconds;
        break;
      }
      case Name::Summary:
        if (value.empty()) return Failed("пустое имя файла у параметра " + Quoted(g.typed));
        o.summary = value;
        break;
      case Name::Tolerance: {
        const std::optional<double> tolerance = OptionNumber(value);
        if (!tolerance || *tolerance < 0)
          return Invalid("неверная допустимая разница", g, "нужно число не меньше нуля, например 1e-6");
        o.tolerance = *tolerance;
        break;
      }
      case Name::DecimalSeparator:
        if (value != "," && value != ".")
          return Invalid("неверный десятичный разделитель", g, "нужна запятая или точка");
        // The test above leaves exactly one character, so front() is the whole value.
        o.separator = value.front();
        break;
      case Name::Seed: {
        const std::optional<std::uint64_t> seed = Whole<std::uint64_t>(value);
        if (!seed)
          return Invalid("неверное зерно", g, "нужно целое число от 0 до 18446744073709551615");
        o.seed = *seed;
        break;
      }
      case Name::Sheet:
        if (value.empty()) return Failed("пустое имя листа у параметра " + Quoted(g.typed));
        o.sheet = value;
        break;
      case Name::TitleField:
        // Keyed by the option's full name, so "--gro=X", if it fits "group" alone, is stored under
        // "group". An empty value is kept.
        o.title[std::string(g.name)] = value;
        break;
      case Name::Help:
      case Name::Version:
      case Name::Teacher:
        break;  // never with an action: ParseOptions refuses it first
    }
  }
  // Waits until all options are read, so the two may come in either order.
  if (reportFormat != nullptr && o.reportDir.empty())
    return Failed("параметр " + Quoted(reportFormat->typed) + " нужен только с «--report-dir»");
  // "--batch=a b" and "--batch a b" both end up with two files here and are refused below.
  files.insert(files.end(), read.operands.begin(), read.operands.end());
  if (action == Name::MakeVariants) {
    if (!files.empty())
      return Failed("лишний аргумент " + Quoted(files.front()) + ": «--make-variants» пишет варианты в стандартный вывод");
    return {o, {}};
  }
  if (files.size() > 1) {
    std::string named;
    for (const std::string& f : files) named += (named.empty() ? "" : ", ") + Quoted(f);
    return Failed("читается один файл, а указаны " + named);
  }
  if (!files.empty()) {
    // "--batch=" ends here, while "--batch" with no file at all keeps the default input "-".
    if (files.front().empty()) return Failed("пустое имя файла");
    o.input = files.front();
  }
  return {o, {}};
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  const Reading read(arguments);
  // Must come first: after an error the lists hold only what was read before it.
  if (!read.error.empty()) return Failed(read.error);
  for (const Given& g : read.given) {
    if (g.id != Name::Help && g.id != Name::Version) continue;
    // Both counts matter: "-hv" is one argument but two options, and "-h --" is one option but two
    // arguments.
    if (arguments.size() != 1 || read.given.size() != 1)
      return Failed("параметр " + Quoted(g.typed) + " пишется без других аргументов");
    Options o;
    o.action = g.id == Name::Help ? Options::Action::Help : Options::Action::Version;
    return {o, {}};
  }
  for (const Given& g : read.given) {
    if (g.id != Name::Teacher) continue;
    if (read.given.size() != 1 || read.operands.size() > 1)
      return Failed("параметр " + Quoted(g.typed) + " пишется один, разве что с файлом ответов");
    Options o;
    o.action = Options::Action::Teacher;
    o.input = read.operands.empty() ? std::string() : read.operands.front();
    return {o, {}};
  }
  const Given* action = nullptr;
  for (const Given& g : read.given) {
    if (g.id != Name::Batch && g.id != Name::Check && g.id != Name::MakeVariants) continue;
    // Repeating the same action is allowed; ForAction then sees every occurrence.
    if (action != nullptr && action->id != g.id)
      return Failed("параметры " + Quoted(action->typed) + " и " + Quoted(g.typed) + " не пишутся вместе");
    action = &g;
  }
  if (action != nullptr) return ForAction(read, action->id);
  // Help, version, the teacher's window and the actions have been dealt with above, so what is
  // left needs an action to go with it.
  if (!read.given.empty())
    return Failed("параметр " + Quoted(read.given.front().typed) + " нужен только с " + ActionsTaking(read.given.front().id));
  if (!read.operands.empty())
    return Failed("лишний аргумент " + Quoted(read.operands.front()) + ": файл читается только с «--batch» или «--check»");
  // Reached with no arguments or a bare "--": the default options, which open the window.
  return {};
}

}  // namespace rgr
