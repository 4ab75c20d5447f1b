#pragma once
#include "ZelVuzazirExport.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Text services for printing, logging and parsing: word wrap for receipt and
// fiscal printers, one-line texts, taking lines and words off the front of a
// text, line-break trimming, date-stamped file names and the lines of the
// on-screen log box. "Blank" means the space character only, as the
// printers' texts expect; tabs are left alone.
class ZEL_VUZAZIR_EXPORT FuncionesTexto {
 public:
  // Wraps St to Longitud characters. Lineas[0] stays empty, the lines are
  // Lineas[1..n]; the result joins them with CR LF, except that a line closed
  // by a paragraph break of the input ends with that single CR. A word
  // longer than the width is cut after Longitud + 1 characters, as the
  // printer drivers were written for. St is consumed (callers pass a copy).
  static QString JustificarTexto(QString& St, int Longitud, QStringList& Lineas);

  // CR, LF and TAB each become vPlaceHolder.
  static QString UnaLinea(const QString& Texto, const QString& vPlaceHolder = QStringLiteral("."));

  // Takes the text before the first Delimitador (CR when empty; letter case
  // ignored) off Texto. With PreformatearTexto it only normalises Texto's
  // line breaks to single CRs and returns an empty text.
  static QString String_ExtraerLinea(QString& Texto, QString Delimitador = QString(), bool PreformatearTexto = false);

  // Trims Texto and takes the text before the first Delimitador off it.
  static QString String_ExtraerPalabra(QString& Texto, const QString& Delimitador = QStringLiteral(" "));

  // Trailing blanks, then trailing CR and LF characters; blanks before the
  // line breaks stay.
  static void TrimCRLF(QString& Entrada);

  // "[name ]yyyymmdd hhnnss[.ext]" for now, or for the moment given.
  static QString NombreArchivoConFecha(const QString& NombreArchivo = QString(), const QString& Extension = QString());
  static QString NombreArchivoConFecha(const QDateTime& momento, const QString& NombreArchivo,
                                       const QString& Extension);

  static QString MD5_ObtenerHashDesdeString(const QString& Cadena);

  // INI files are not used by the system: these do nothing and say so.
  static bool INI_LeerValorINI(const QString& RutaArchivo, const QString& Seccion, const QString& Parametro,
                               QString& Valor);
  static bool INI_EscribirValorINI(const QString& RutaArchivo, const QString& Seccion, const QString& Parametro,
                                   const QString& Valor);

  // The log box: above this many characters it is emptied before a line is
  // added.
  static constexpr int kMaxCaracteresCajaLog = 45000;

  // The text AgregarLog inserts at the end of a box: a line break in front
  // (only with NuevaLinea and a box that is not empty), the date prefix,
  // the text and, with NuevaLinea, a closing ".".
  static QString LineaCajaLog(bool cajaVacia, const QString& Texto, bool NuevaLinea, const QString& prefijoFecha,
                              const QString& saltoLinea = QStringLiteral("\r\n"));
};
