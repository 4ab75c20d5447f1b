#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

// One cell of a report-grid record: its value, an optional display format
// for dates and an optional background colour.
class ItemReport {
 public:
  ItemReport() = default;
  explicit ItemReport(QVariant v) : valor(std::move(v)) {}

  QVariant valor;
  // Display format of a date value: %a weekday (abbreviated), %A weekday,
  // %d day, %m month, %b month (abbreviated), %Y year, %y two-digit year,
  // %H hour, %M minutes, %S seconds, %X the time, %x the date, %% a "%".
  QString formato;
  // Windows colour value (red in the low byte); none: the grid's own.
  std::optional<qint32> colorFondo;
  // A label that only looks like a number ("1.10", entry 1 line 10): a
  // spreadsheet gets it as the text shown, never as a number or a date.
  bool comoTexto = false;

  // The text the grid shows for this item.
  QString TextoMostrado() const;

  // A date or date-time value written with one of the formats above.
  static QString FormatearFecha(const QVariant& valor, const QString& formato);
};
