/*
 * Wraps, splits, trims and composes texts for printers, logs and file names. JustificarTexto
 * reduces line breaks to CR, then moves the text word by word from St into a pending line, which
 * it closes when the next word does not fit. The String_Extraer functions also shorten the
 * caller's string, so repeated calls walk through a text piece by piece. The local trim helpers
 * remove spaces, or CR and LF, and leave tabs alone.
 */
#include "texto/FuncionesTexto.h"

#include "cifrado/clsMD5File.h"

namespace {
const QChar kCR(u'\r');
const QChar kLF(u'\n');
const QString kCRLF = QStringLiteral("\r\n");

QString rtrim(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
  return s.left(n);
}

QString ltrim(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
  return s.mid(i);
}

QString trim(const QString& s) { return ltrim(rtrim(s)); }

bool esSalto(QChar c) { return c == kCR || c == kLF; }

QString rtrimCRLF(const QString& s) {
  // One pass of spaces, then one of breaks: spaces in front of the removed breaks stay, so "a
  // \r\n" becomes "a ".
  QString r = rtrim(s);
  while (!r.isEmpty() && esSalto(r.back())) r.chop(1);
  return r;
}

QString ltrimCRLF(const QString& s) {
  QString r = ltrim(s);
  qsizetype i = 0;
  while (i < r.size() && esSalto(r[i])) ++i;
  return r.mid(i);
}

QString sinSaltos(QString s) {
  s.remove(kCR);
  s.remove(kLF);
  return s;
}

// 1-based position as the wrap rules count, 0 when absent.
qsizetype posicion(const QString& s, QChar c) { return s.indexOf(c) + 1; }
}  // namespace

QString FuncionesTexto::JustificarTexto(QString& St, int Longitud, QStringList& Lineas) {
  // A width below zero would never consume the text.
  const qsizetype W = qMax(Longitud, 0) + 1;
  // The space added at the end closes the last word like the others, so the loop needs no special
  // case for it.
  St = trim(rtrimCRLF(St)) + QLatin1Char(' ');
  // Pairs go first: were LF replaced before them, each CR LF would turn into two CRs and print an
  // extra empty line.
  St.replace(kCRLF, QString(kCR));
  St.replace(kLF, kCR);

  Lineas = QStringList{QString()};
  QString unido;
  QString linea;
  auto agregarLinea = [&Lineas](const QString& s) { Lineas.append(rtrim(s)); };

  for (;;) {
    const qsizetype b = posicion(St, QLatin1Char(' '));
    const qsizetype c = posicion(St, kCR);
    // When the rest of the paragraph fits, it is taken whole instead of word by word. W has room
    // for the closing CR or space: Longitud 10 gives W = 11, ten characters and the terminator.
    if (c > 0 && c + linea.size() <= W) {
      const QString parrafo = linea + St.left(c);
      unido += parrafo;
      agregarLinea(sinSaltos(parrafo));
      linea.clear();
      St.remove(0, c);
    } else if (b == 0) {
      // St is used up by now, since the added space stays its last character until everything is
      // taken. What linea still holds becomes the last line.
      if (linea.isEmpty()) {
        unido += St + kCRLF;
        agregarLinea(St);
      } else if (St.size() + linea.size() <= W) {
        unido += linea + St + kCRLF;
        agregarLinea(linea + St);
      } else {
        unido += linea + kCRLF + St + kCRLF;
        agregarLinea(linea);
        agregarLinea(St);
      }
      break;
    } else if (b + linea.size() > W) {
      // An overlong word is cut only at the start of a line; with a pending line, this round just
      // closes that line and the next one cuts. With Longitud 10, a word of 14 letters has b = 15
      // > 11: 11 letters go out and 3 stay in St.
      if (b > W && linea.isEmpty()) {
        linea = St.left(W);
        St = ltrim(ltrimCRLF(St.mid(W)));
      }
      unido += linea + kCRLF;
      agregarLinea(linea);
      linea.clear();
    } else {
      // The word keeps its space, which separates it from the next one; agregarLinea trims it at
      // the line's end, while unido keeps it.
      linea += St.left(b);
      St.remove(0, b);
    }
  }
  return rtrim(rtrimCRLF(unido));
}

QString FuncionesTexto::UnaLinea(const QString& Texto, const QString& vPlaceHolder) {
  if (Texto.isEmpty()) return QString();
  QString r = Texto;
  // CR and LF are replaced separately, so a CR LF pair gives two placeholders: "a\r\nb" becomes
  // "a..b".
  r.replace(kCR, vPlaceHolder);
  r.replace(kLF, vPlaceHolder);
  r.replace(QChar(u'\t'), vPlaceHolder);
  return r;
}

QString FuncionesTexto::String_ExtraerLinea(QString& Texto, QString Delimitador, bool PreformatearTexto) {
  if (PreformatearTexto) {
    // A CR LF first becomes two CRs and then one. An empty line in such a text, four CRs, remains
    // as two.
    Texto.replace(kLF, kCR);
    Texto.replace(QStringLiteral("\r\r"), QString(kCR));
    return QString();
  }
  if (Delimitador.isEmpty()) Delimitador = kCR;
  const qsizetype p = Texto.indexOf(Delimitador, 0, Qt::CaseInsensitive);
  // The last piece has no delimiter behind it: it is returned whole and Texto is left empty, which
  // a calling loop can use as its end.
  if (p < 0) {
    QString r = Texto;
    Texto.clear();
    return r;
  }
  QString r = Texto.left(p);
  Texto.remove(0, p + Delimitador.size());
  return r;
}

QString FuncionesTexto::String_ExtraerPalabra(QString& Texto, const QString& Delimitador) {
  // Trimming on each call keeps a run of spaces between words from yielding empty words with the
  // default delimiter.
  Texto = trim(Texto);
  const qsizetype p = Texto.isEmpty() ? -1 : Texto.indexOf(Delimitador);
  if (p < 0) {
    QString r = Texto;
    Texto.clear();
    return r;
  }
  QString r = Texto.left(p);
  Texto.remove(0, p + 1);
  return r;
}

void FuncionesTexto::TrimCRLF(QString& Entrada) { Entrada = rtrimCRLF(Entrada); }

QString FuncionesTexto::NombreArchivoConFecha(const QString& NombreArchivo, const QString& Extension) {
  return NombreArchivoConFecha(QDateTime::currentDateTime(), NombreArchivo, Extension);
}

QString FuncionesTexto::NombreArchivoConFecha(const QDateTime& momento, const QString& NombreArchivo,
                                              const QString& Extension) {
  QString r;
  if (!NombreArchivo.isEmpty()) r = trim(NombreArchivo) + QLatin1Char(' ');
  r += momento.toString(QStringLiteral("yyyyMMdd HHmmss"));
  if (!Extension.isEmpty()) r += QLatin1Char('.') + trim(Extension);
  return r;
}

QString FuncionesTexto::MD5_ObtenerHashDesdeString(const QString& Cadena) {
  return clsMD5File().DigestStrToHexStr(Cadena);
}

bool FuncionesTexto::INI_LeerValorINI(const QString&, const QString&, const QString&, QString&) { return false; }

bool FuncionesTexto::INI_EscribirValorINI(const QString&, const QString&, const QString&, const QString&) {
  return false;
}

QString FuncionesTexto::LineaCajaLog(bool cajaVacia, const QString& Texto, bool NuevaLinea,
                                     const QString& prefijoFecha, const QString& saltoLinea) {
  QString r;
  // Without NuevaLinea the text continues the current line, with neither break nor full stop. With
  // it, "Listo" in a box that has text becomes break, prefix, "Listo.".
  if (NuevaLinea && !cajaVacia) r = saltoLinea;
  r += prefijoFecha;
  r += Texto;
  // A line closes with a full stop, once: a sentence that has its own (a
  // reason passed on as it was told) gets no second one.
  if (NuevaLinea && !Texto.endsWith(QLatin1Char('.'))) r += QLatin1Char('.');
  return r;
}
