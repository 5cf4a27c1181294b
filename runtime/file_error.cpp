#include "runtime/file_error.h"

#include <array>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <utility>

namespace {

struct TReason {
  int code;
  TMessage words;
};

// The C library would follow the host's locale, which need not be the language of the box.
constexpr auto common_reasons = std::to_array<TReason>({
    {EInOutError::not_a_regular_file,
     {u"Not a regular file", u"Keine reguläre Datei", u"Geen gewoon bestand",
      u"Non è un file regolare", u"Это не обычный файл"}},
    {ENOENT,
     {u"No such file or directory", u"Datei oder Verzeichnis nicht gefunden",
      u"Bestand of map bestaat niet", u"File o cartella inesistente",
      u"Нет такого файла или каталога"}},
    {EEXIST,
     {u"File exists", u"Der Name ist bereits vergeben", u"De naam bestaat al",
      u"Il nome esiste già", u"Такое имя уже существует"}},
    {ENOTDIR,
     {u"Not a directory", u"Kein Verzeichnis", u"Geen map", u"Non è una cartella",
      u"Это не каталог"}},
    {ENAMETOOLONG,
     {u"File name too long", u"Der Dateiname ist zu lang", u"De bestandsnaam is te lang",
      u"Nome del file troppo lungo", u"Слишком длинное имя файла"}},
    {EACCES,
     {u"Permission denied", u"Keine Berechtigung", u"Toegang geweigerd", u"Permesso negato",
      u"Отказано в доступе"}},
    {EPERM,
     {u"Operation not permitted", u"Der Vorgang ist nicht erlaubt", u"Bewerking niet toegestaan",
      u"Operazione non permessa", u"Операция не разрешена"}},
    {EROFS,
     {u"Read-only file system", u"Das Dateisystem ist schreibgeschützt",
      u"Het bestandssysteem is alleen-lezen", u"File system di sola lettura",
      u"Файловая система доступна только для чтения"}},
    {ENOSPC,
     {u"No space left on device", u"Kein Platz mehr auf dem Datenträger",
      u"Geen ruimte meer op het apparaat", u"Spazio esaurito sul dispositivo",
      u"На устройстве не осталось места"}},
    {EFBIG,
     {u"File too large", u"Die Datei ist zu groß", u"Het bestand is te groot",
      u"File troppo grande", u"Файл слишком велик"}},
    {EIO,
     {u"Input/output error", u"Ein-/Ausgabefehler", u"Invoer-/uitvoerfout",
      u"Errore di input/output", u"Ошибка ввода-вывода"}},
});

}  // namespace

EInOutError::EInOutError(const TMessage& failure, std::filesystem::path path, int reason)
    : Exception(failure.Text()), path_(std::move(path)), reason_(reason) {}

std::string EInOutError::Reason() const {
  for (const TReason& reason : common_reasons) {
    if (reason.code == reason_) {
      return reason.words.Text();
    }
  }
  // Plain ASCII, which every code page holds.
  static const locale_t english = newlocale(LC_ALL_MASK, "C", nullptr);
  return strerror_l(reason_, english);
}
