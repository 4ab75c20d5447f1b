#pragma once
#include "ZelVuzazirExport.h"
#include "numeros/Monto.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QVariant>

// The one formatter of format masks for the whole system, in the notation
// every window, report and log line is written with.
//
// Number masks: "#" a digit when significant, "0" a digit always shown, ","
// between digit placeholders groups thousands (one or more right before the
// point, or at the end, divide by 1000 each), "." the decimal point, "%"
// multiplies by 100, "\x" and "..." are literal, any other character is
// copied; up to four sections "positive;negative;zero" (a negative section
// carries its own sign). The digits come from the fixed-point amount or the
// integer, and round half to even at the mask's decimals; the output uses the
// locale's separators (RegionalVelmora unless one is given). An empty mask
// gives the plain number; "General Number", "Fixed", "Standard", "Percent"
// and "Currency" name the usual masks.
//
// Date masks, letters in any case: d dd ddd dddd (day, two digits, short and
// full day name), ddddd (short date), dddddd (long date), w ww (day of week,
// week of year), m mm mmm mmmm (month; minutes right after an hour), q, y
// (day of year), yy yyyy, h hh (hour), n nn (minutes), s ss, ttttt (time), c,
// AM/PM am/pm A/P a/p AMPM (12-hour clock). Month and day names are the
// Spanish ones of this class. A null date gives an empty text.
class ZEL_VUZAZIR_EXPORT FormatoValores {
 public:
  // How a number mask rounds a value with more decimals than it shows.
  // Amounts shown to a person in the currency's own form (the company
  // currency's display) round half away from zero, as a cashier rounds.
  enum class Redondeo { MitadPar, MitadLejosDeCero };

  static QString formatear(const Monto& valor, const QString& mascara);
  static QString formatear(const Monto& valor, const QString& mascara, const QLocale& locale);
  static QString formatear(const Monto& valor, const QString& mascara, const QLocale& locale, Redondeo redondeo);
  static QString formatear(qint64 valor, const QString& mascara);
  // The amount a number mask shows of `valor`, as an amount: rounded half
  // to even at the decimals of the section it takes ("%" and the thousand
  // divisors counted); an empty mask shows it whole. What a total of the
  // shown figures adds.
  static Monto Mostrado(const Monto& valor, const QString& mascara);
  static QString formatear(qint64 valor, const QString& mascara, const QLocale& locale);

  static QString formatear(const QDateTime& valor, const QString& mascara);
  static QString formatear(const QDate& valor, const QString& mascara);
  static QString formatear(const QTime& valor, const QString& mascara);

  // A value of any type: dates and times by the date rules; amounts,
  // integers, numeric texts (and a double, by its shortest decimal text) by
  // the number rules; any other text comes back as it is.
  static QString formatear(const QVariant& valor, const QString& mascara);

  // Month 1 to 12: "enero", "ene". Empty outside that range.
  static QString nombreMes(int mes);
  static QString nombreMesAbreviado(int mes);
  // Day of the week 1 (Monday) to 7 (Sunday): "lunes", "lun".
  static QString nombreDia(int diaSemana);
  static QString nombreDiaAbreviado(int diaSemana);
};
