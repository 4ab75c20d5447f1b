#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

class clsSQLSyntaxEngine;

// What a period dialog answers about its two dates: the condition on a date
// column, the readable period and the days it spans.
class CondicionPeriodo {
 public:
  // A column name of ours: a name or alias.name of letters, digits and
  // underscores. Anything else is never written into a condition.
  static bool CampoValido(const QString& campo);

  // "(campo>=desde AND campo<end) ": end is the day after hasta, or one
  // second after it con hora; literals by the dialect's Fecha. Empty when
  // campo is not a column name.
  static QString CondicionSQL(const clsSQLSyntaxEngine& sintaxis, const QString& campo, const QDateTime& desde,
                              const QDateTime& hasta, bool conHora);

  // "Marzo 2026" for a whole month; else "Período desde el dd-mmm-yy hasta
  // el dd-mmm-yy" (with hours and minutes con hora), colons removed.
  static QString DescriptorPeriodo(const QDateTime& desde, const QDateTime& hasta, bool conHora);

  // Day boundaries between the two dates, never negative.
  static qint32 CantidadDias(const QDateTime& desde, const QDateTime& hasta);

  // Month 1-12 as the dialogs show it: "Enero" ... "Diciembre".
  static QString NombreMes(int mes);
};
