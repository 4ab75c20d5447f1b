#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// Dates of the grids and of their export: the date and time of day as the
// database holds them, never moved by a time zone. They are kept as UTC
// date-times only so that no local-time conversion (a look at the system's
// zone files each time) is ever made for a value that is only shown.
class FechaReport {
 public:
  // The wall-clock date and time of a date value.
  static QDateTime DeFechaHora(const QDate& fecha, const QTime& hora);
  static QDateTime DeFechaHora(const QDateTime& valor);
  // A date or date-time value, or a text in the stored forms of the engines
  // ("2020-03-05", "2020-03-05 10:15:00", with "T" or milliseconds) or as
  // the region writes it, day first ("5/3/2020", "05/03/2020 10:15:00").
  // Nothing for anything else, an impossible date included.
  static std::optional<QDateTime> Leer(const QVariant& valor);
  static std::optional<QDateTime> LeerTexto(const QString& texto);
};
