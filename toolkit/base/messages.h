/*
 * Holds the toolkit's fixed texts, each as five UTF-16 literals whose place stands for the
 * language, so a new message needs them in the order named below. The boxes pass titles and button
 * labels through `MessageToScreen`, which turns "~" into "&" and control characters into pictures:
 * such a text has to be a single line and cannot show a "~" of its own. As `inline constexpr`,
 * each text is one object for all files that include it.
 */
#pragma once

#include "runtime/message.h"

// What the toolkit says, in English, German, Dutch, Italian and Russian. A "~" marks a mnemonic.
namespace messages {

// Boxes

inline constexpr TMessage yes{u"~Yes", u"~Ja", u"~Ja", u"~Sì", u"~Да"};
// Stands beside `yes` in one box, so the two mnemonics have to differ within a language: J and N
// in German, S and N in Italian.
inline constexpr TMessage no{u"~No", u"~Nein", u"~Nee", u"~No", u"~Нет"};
inline constexpr TMessage error{u"Error", u"Fehler", u"Fout", u"Errore", u"Ошибка"};
inline constexpr TMessage warning{u"Warning", u"Warnung", u"Waarschuwing", u"Avviso",
                                  u"Предупреждение"};
// Title of the box that asks `terminate_program`, and so offers Yes and No.
inline constexpr TMessage critical_error{u"Critical Error", u"Schwerer Fehler", u"Kritische fout",
                                         u"Errore critico", u"Критическая ошибка"};
// Second line of the critical error box, below the report. It goes through `TextToScreen` alone,
// so a "~" here would be shown as it is. A long report leaves room for only a part of it, or for
// nothing.
inline constexpr TMessage terminate_program{u"Terminate program ?", u"Programm beenden ?",
                                            u"Programma beeindigen?", u"Termino il programma?",
                                            u"Завершить программу ?"};
inline constexpr TMessage no_main_window{
    u"MainWindow not initialized. Program aborted.",
    u"Hauptfenster nicht initialisiert. Programm abgebrochen.",
    u"Hoofdvenster niet geïnitialiseerd. Programma afgebroken.",
    u"Finestra principale non inizializzata. Programma interrotto.",
    u"Главное окно не создано. Программа прервана."};
// `ShowHelpFailure` puts the path of the help file in brackets behind the full stop.
inline constexpr TMessage no_help{
    u"Application failed to initialize help.", u"Die Hilfe konnte nicht initialisiert werden.",
    u"De hulp kon niet worden geïnitialiseerd.", u"Impossibile inizializzare la guida.",
    u"Не удалось подключить справку."};
// Each translation keeps one `%s`, the place of the name that was not found.
inline constexpr TMessage not_found{u"'%s' not found", u"'%s' nicht gefunden",
                                    u"'%s' niet gevonden", u"'%s' non trovato", u"'%s' не найден"};

// File dialogs

inline constexpr TMessage open_title{u"Open a file", u"Datei öffnen", u"Bestand openen",
                                     u"Apri un file", u"Открыть файл"};
inline constexpr TMessage save_title{u"Save file as", u"Datei speichern unter",
                                     u"Bestand opslaan als", u"Salva file con nome",
                                     u"Сохранить файл как"};
// The letter after the "~" is the mnemonic and need not be the first: it is F in "Öffnen", and S
// in the Dutch "Opslaan" of `save`.
inline constexpr TMessage open{u"~Open", u"Ö~ffnen", u"~Openen", u"~Apri", u"~Открыть"};
inline constexpr TMessage save{u"~Save", u"~Speichern", u"Op~slaan", u"~Salva", u"~Сохранить"};
inline constexpr TMessage cancel{u"Cancel", u"Abbrechen", u"Annuleren", u"Annulla", u"Отмена"};
// Has no "~", as it is also the title of the help window, where a mnemonic has no meaning.
inline constexpr TMessage help{u"Help", u"Hilfe", u"Hulp", u"Guida", u"Справка"};
inline constexpr TMessage filename{u"Filename", u"Dateiname", u"Bestandsnaam", u"Nome del file",
                                   u"Имя файла"};
inline constexpr TMessage drive{u"Drive", u"Laufwerk", u"Station", u"Unità", u"Диск"};
inline constexpr TMessage type_of_file{u"Type of file", u"Dateityp", u"Bestandstype",
                                       u"Tipo di file", u"Тип файла"};
inline constexpr TMessage directories{u"Directories", u"Verzeichnisse", u"Mappen", u"Cartelle",
                                      u"Каталоги"};
inline constexpr TMessage files{u"Files", u"Dateien", u"Bestanden", u"File", u"Файлы"};
inline constexpr TMessage all_files{u"All Files", u"Alle Dateien", u"Alle bestanden",
                                    u"Tutti i file", u"Все файлы"};
inline constexpr TMessage accept_hint{u"Click here to accept", u"Zum Bestätigen hier klicken",
                                      u"Klik hier om te bevestigen", u"Fai clic qui per confermare",
                                      u"Нажмите, чтобы подтвердить"};
inline constexpr TMessage cancel_hint{u"Click here to cancel", u"Zum Abbrechen hier klicken",
                                      u"Klik hier om te annuleren", u"Fai clic qui per annullare",
                                      u"Нажмите, чтобы отменить"};
inline constexpr TMessage help_hint{u"Click here to get help", u"Für Hilfe hier klicken",
                                    u"Klik hier voor hulp", u"Fai clic qui per la guida",
                                    u"Нажмите, чтобы открыть справку"};
inline constexpr TMessage create_directory{u"Create directory", u"Verzeichnis anlegen",
                                           u"Map maken", u"Crea cartella", u"Создать каталог"};
inline constexpr TMessage directory_name{
    u"Name of the new directory", u"Name des neuen Verzeichnisses", u"Naam van de nieuwe map",
    u"Nome della nuova cartella", u"Имя нового каталога"};
// Ends in a colon in each language, as does `cannot_create`: something has to follow it.
inline constexpr TMessage cannot_list{
    u"The directory cannot be listed:", u"Das Verzeichnis kann nicht gelesen werden:",
    u"De map kan niet worden gelezen:", u"Impossibile leggere la cartella:",
    u"Не удалось прочитать каталог:"};
inline constexpr TMessage cannot_create{
    u"The directory cannot be created:", u"Das Verzeichnis kann nicht angelegt werden:",
    u"De map kan niet worden gemaakt:", u"Impossibile creare la cartella:",
    u"Не удалось создать каталог:"};

}  // namespace messages
