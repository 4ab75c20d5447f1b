/*
 * Reads a template section once, in the constructor, and then fills it in for a row as often as
 * needed. The constructor replaces elements step by step on a list of stretches, takes the fields
 * out into campos_ and leaves piezas_, a sequence of fixed bytes and field places. Componer walks
 * piezas_ and appends to the caller's text, with ValorCampo turning the current row's value into
 * printer bytes. ResolverCampos keeps the column numbers between rows, so the names are looked up
 * once per recordset.
 */
#include "plantillas/ComposicionSeccion.h"

#include "clsRecordset.h"
#include "codigos/Core.h"
#include "codigos/ESCPOS.h"
#include "formato/FormatoValores.h"
#include "plantillas/NumerosPlantilla.h"
#include "plantillas/TextoSinCaso.h"
#include "texto/FuncionesTexto.h"
#include "texto/Win1252.h"

#include <cmath>
#include <optional>
#include <variant>

using ImpTexto::Core;
using ImpTexto::ESCPOS;

namespace {

using Alineacion = ComposicionSeccion::Alineacion;
using TipoCampo = ComposicionSeccion::TipoCampo;

// Trims blanks alone, not tabs or other space, and returns a view into the same bytes.
QByteArrayView recortar(QByteArrayView t) {
  qsizetype i = 0, f = t.size();
  while (i < f && t[i] == ' ') ++i;
  while (f > i && t[f - 1] == ' ') --f;
  return t.sliced(i, f - i);
}

// Takes the first word (up to the first blank) off the front of `resto`.
QByteArrayView primeraPalabra(QByteArrayView& resto) {
  // A blank in front would give an empty word, so callers trim `resto` first. When the words run
  // out, both the word and `resto` come back empty.
  const qsizetype b = resto.indexOf(' ');
  const QByteArrayView palabra = b < 0 ? resto : resto.first(b);
  resto = b < 0 ? QByteArrayView() : recortar(resto.sliced(b + 1));
  return palabra;
}

// Every `aguja` (any case) becomes `por`, left to right, without reading
// what was put in.
QByteArray reemplazarSinCaso(QByteArrayView texto, QByteArrayView aguja, QByteArrayView por, bool* hubo = nullptr) {
  QByteArray r;
  qsizetype p = 0;
  bool alguno = false;
  for (qsizetype q; (q = TextoSinCaso::Buscar(texto, aguja, p)) >= 0; p = q + aguja.size()) {
    r.append(texto.sliced(p, q - p));
    r.append(por);
    alguno = true;
  }
  if (!alguno) {
    if (hubo) *hubo = false;
    return texto.toByteArray();
  }
  r.append(texto.sliced(p));
  if (hubo) *hubo = true;
  return r;
}

// The alignment words " i ", " c " and " d " of a field or special value
// (tested in that order: a later one wins), taken out of the format.
Alineacion LeerAlineacion(QByteArray& formato) {
  // The added blank lets a word at the very end match: " nombre 10 d" becomes " nombre 10 d ", and
  // " d " is found and taken out.
  formato.append(' ');
  Alineacion a = Alineacion::Izquierda;
  bool hubo = false;
  formato = reemplazarSinCaso(formato, " i ", " ", &hubo);
  if (hubo) a = Alineacion::Izquierda;
  formato = reemplazarSinCaso(formato, " c ", " ", &hubo);
  if (hubo) a = Alineacion::Centro;
  formato = reemplazarSinCaso(formato, " d ", " ", &hubo);
  if (hubo) a = Alineacion::Derecha;
  return a;
}

// Company and escape: the letters i, c, d anywhere set the alignment and the
// rest is the width (at least 1).
QByteArray ReemplazarVariable(QByteArrayView formato, const QString& valor) {
  // Without a format the value goes in whole. With one it is cut or padded: " 30 c" centres it and
  // leaves " 30 " to be read as the width.
  if (formato.isEmpty()) return Win1252::aBytes(valor);
  Alineacion a = Alineacion::Izquierda;
  QByteArray resto;
  bool i = false, c = false, d = false;
  for (char ch : formato) {
    const char m = TextoSinCaso::Minuscula(ch);
    if (m == 'i') i = true;
    else if (m == 'c') c = true;
    else if (m == 'd') d = true;
    else resto.append(ch);
  }
  // The order of these tests settles a format with several letters: d wins over c, and c over i.
  if (i) a = Alineacion::Izquierda;
  if (c) a = Alineacion::Centro;
  if (d) a = Alineacion::Derecha;
  int ancho = NumerosPlantilla::LeerAncho(resto);
  if (ancho < 1) ancho = 1;
  return Win1252::aBytes(ComposicionSeccion::AjustarValor(a, valor, ancho, 0));
}

// A section while it is being read: stretches of template text and the
// places of fields, which no later step reads.
struct Tramo {
  // Text counts while `campo` is -1; otherwise `campo` is an index into campos_ and the text is
  // empty.
  QByteArray texto;
  int campo = -1;
};

// What an element turns into: bytes that later steps read, the place of a
// field, or nothing (it stays as written).
using Producto = std::variant<std::monostate, QByteArray, int>;

// One step over the template text: every "<" + nombre ... ">" (any case),
// left to right; `aceptar` may refuse an occurrence by what follows the
// name. An element is looked for inside one stretch of template text only.
template <typename Aceptar, typename Producir>
void reemplazarElementos(QVector<Tramo>& tramos, QByteArrayView nombre, Aceptar aceptar, Producir producir) {
  QVector<Tramo> salida;
  salida.reserve(tramos.size());
  const QByteArray abre = "<" + nombre.toByteArray();
  for (Tramo& t : tramos) {
    // A field place passes through untouched and also separates its neighbours: an element opened
    // before it cannot be closed after it.
    if (t.campo >= 0) {
      salida.append(std::move(t));
      continue;
    }
    QByteArray texto = std::move(t.texto);
    qsizetype p = 0;
    while (true) {
      const qsizetype q = TextoSinCaso::Buscar(texto, abre, p);
      if (q < 0) break;
      const qsizetype finNombre = q + abre.size();
      if (!aceptar(QByteArrayView(texto), finNombre)) {
        // Goes on just behind the "<", so that a later occurrence in the same stretch is still
        // found.
        p = q + 1;
        continue;
      }
      const qsizetype mayor = texto.indexOf('>', finNombre);
      // Not closed: it stays, and nothing after it in this stretch is read.
      if (mayor < 0) break;
      Producto r = producir(QByteArrayView(texto).sliced(finNombre, mayor - finNombre));
      if (std::holds_alternative<std::monostate>(r)) {
        p = q + 1;
      } else if (const QByteArray* b = std::get_if<QByteArray>(&r)) {
        texto = texto.first(q) + *b + texto.sliced(mayor + 1);
        // Continues after the bytes put in, so a step does not read its own output; the steps
        // after it do.
        p = q + b->size();
      } else {
        // Splits the stretch in three: "A<ct n>B" becomes the text "A", the place of the field,
        // and "B", in which the search starts over.
        salida.append({texto.first(q), -1});
        salida.append({QByteArray(), std::get<int>(r)});
        texto = texto.sliced(mayor + 1);
        p = 0;
      }
    }
    salida.append({std::move(texto), -1});
  }
  tramos = std::move(salida);
}

// For names that need no check of what follows. Nothing has to separate such a name from its
// format, so "<ct" also matches the start of "<ctm".
bool siempre(QByteArrayView, qsizetype) { return true; }

// The position in this list is the TipoCampo value, so both must keep the same order. "ctm" has to
// come before "ct", or "<ctm nombre>" would be read as a "ct" field with the format "m nombre".
constexpr std::array<const char*, 10> kNombresTipo = {"ctm", "ct", "cfc", "cfma", "cfh", "cm", "cz", "qr", "c128", "c39"};

bool esFecha(const QVariant& v) {
  const int id = v.metaType().id();
  return id == QMetaType::QDateTime || id == QMetaType::QDate || id == QMetaType::QTime;
}

bool columnaNumerica(int tipo) {
  return tipo == clsRecordset::adNumeric || tipo == clsRecordset::adCurrency || tipo == clsRecordset::adDouble;
}

// A field's value as text in the regional format.
QString textoDe(const QVariant& v, int tipoColumna) {
  // A null value becomes empty text, which prints as blanks over the width of the field, or as the
  // bracketed mark of a code field.
  if (!v.isValid() || v.isNull()) return QString();
  switch (v.metaType().id()) {
    case QMetaType::QString:
      // The column type decides here, because a number may arrive as text and would otherwise miss
      // the regional format.
      if (columnaNumerica(tipoColumna)) return FormatoValores::formatear(v, QString());
      // SQLite keeps dates as text; a date column still prints as a date.
      if (tipoColumna == clsRecordset::adDate || tipoColumna == clsRecordset::adDBTimeStamp) {
        const QDateTime f = clsRecordset::FechaHoraDe(v);
        if (f.isValid()) return FormatoValores::formatear(f, QStringLiteral("c"));
      }
      return v.toString();
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case QMetaType::QByteArray:
      return Win1252::aTexto(v.toByteArray());
    default:
      break;
  }
  if (esFecha(v)) return FormatoValores::formatear(v, QStringLiteral("c"));
  return FormatoValores::formatear(v, QString());
}

// A date field by a date picture; a value that is no date stays as its text.
// The regional morning and afternoon designators hold no-break spaces
// ("a. m."), which a printer's code page shows as another letter: they
// print as plain blanks.
QString conBlancos(QString t) {
  for (QChar c : {QChar(0x00A0), QChar(0x202F), QChar(0x2007)}) t.replace(c, QLatin1Char(' '));
  return t;
}

QString fechaDe(const QVariant& v, const QString& mascara, int tipoColumna) {
  if (!v.isValid() || v.isNull()) return QString();
  if (esFecha(v)) return conBlancos(FormatoValores::formatear(v, mascara));
  // The value is not a date type, so it is tried as a date kept in another form before falling
  // back to its plain text.
  const QDateTime f = clsRecordset::FechaHoraDe(v);
  if (f.isValid()) return conBlancos(FormatoValores::formatear(f, mascara));
  return textoDe(v, tipoColumna);
}

// The whole number a "cz" field holds; nothing for a value that is not one.
std::optional<qint64> enteroDe(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return std::nullopt;
  switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::Short: case QMetaType::Long: case QMetaType::LongLong:
    case QMetaType::UInt: case QMetaType::UShort: case QMetaType::UChar: case QMetaType::SChar:
    case QMetaType::ULong: case QMetaType::ULongLong:
      return v.toLongLong();
    // Refused on purpose, since a boolean would otherwise convert to 0 or 1 and print as a number.
    case QMetaType::Bool:
      return std::nullopt;
    default:
      break;
  }
  if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float) {
    const double d = v.toDouble();
    // A double holds whole numbers exactly up to 2^53, a little over 9.0e15. The bound keeps
    // within that and makes the cast below well defined.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15) return std::nullopt;
    return static_cast<qint64>(d);
  }
  const std::optional<Monto> m = Monto::leerInvariante(v.toString().trimmed());
  if (!m) return std::nullopt;
  // The amount counts in ten-thousandths: "12" is 120000 and gives 12, while "12.5" is 125000,
  // leaves a remainder of 5000 and gives nothing.
  const qint64 diezmilesimas = m->diezmilesimas();
  if (diezmilesimas % 10000 != 0) return std::nullopt;
  return diezmilesimas / 10000;
}

// Control characters in a value would reach the printer as commands; they
// print as blanks.
void sinControles(QString& s) {
  // One character replaces one character, so a value already fitted to its width keeps it.
  for (QChar& c : s)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
}

}  // namespace

// Tag names by function number, in the order of SecuenciasEmulacion::Funciones; moving an entry
// would tie a tag to another sequence. An empty name means that the function has no tag in a
// template.
const std::array<const char*, SecuenciasEmulacion::kFunciones>& ComposicionSeccion::NombresFunciones() {
  static const std::array<const char*, SecuenciasEmulacion::kFunciones> n = {
      "inicializar", "b",           "u",         "i",        "c",       "e",       "",
      "",            "s10",         "s12",       "br",       "abrirgaveta", "barcode39", "izquierda",
      "centrar",     "derecha",     "da",        "inv",      "cortarpapel", "barcode128"};
  return n;
}

// Fits a value to `ancho` characters. Too long a value keeps its start when aligned left or
// centred and its end when aligned right: "12345" in 3 gives "123" or "345". A width below 1 means
// as wide as the value itself.
QString ComposicionSeccion::AjustarValor(Alineacion alineacion, const QString& valor, int ancho, int linea,
                                         QChar relleno) {
  QString v = valor;
  if (linea >= 1) {
    QStringList lineas;
    QString copia = v;
    // From 1 up, `linea` is an index into the wrapped lines; past their end the text is empty and
    // the field prints as blanks, so the columns beside it stay in place. The minimum of 1 avoids
    // wrapping an empty value to width 0.
    FuncionesTexto::JustificarTexto(copia, ancho >= 1 ? ancho : std::max<int>(1, v.size()), lineas);
    v = linea < lineas.size() ? lineas.at(linea) : QString();
  }
  if (ancho < 1) ancho = static_cast<int>(v.size());
  switch (alineacion) {
    case Alineacion::Izquierda:
      if (v.size() >= ancho) return v.first(ancho);
      return v + QString(ancho - v.size(), relleno);
    case Alineacion::Derecha:
      if (v.size() >= ancho) return v.last(ancho);
      return QString(ancho - v.size(), relleno) + v;
    case Alineacion::Centro: {
      // The rounded half of the free space goes on both sides: "abcd" in 10 gets 3 and 3. Rounding
      // up would make the result one too wide, hence the cut to `ancho`.
      const qint64 pad = NumerosPlantilla::Redondear((ancho - static_cast<double>(v.size())) / 2.0);
      if (pad >= 1) {
        const QString r = QString(pad, relleno) + v + QString(pad, relleno);
        return r.first(std::min<qsizetype>(ancho, r.size()));
      }
      return v.first(std::min<qsizetype>(ancho, v.size()));
    }
  }
  return v;
}

// The order of the steps is part of the template language, because each one reads what the earlier
// ones put in. The value of a special variable, for instance, still goes through the "x" and
// function steps, but can no longer turn into a field, since the fields are taken out before it.
ComposicionSeccion::ComposicionSeccion(QByteArrayView seccion, const QString& compania, const Especiales& especiales,
                                       const SecuenciasEmulacion& emulacion) {
  QVector<Tramo> tramos{{seccion.toByteArray(), -1}};

  reemplazarElementos(tramos, "compania", siempre,
                      [&](QByteArrayView f) -> Producto { return ReemplazarVariable(f, compania); });
  const QString esc(QChar(27));
  reemplazarElementos(tramos, "esc", siempre,
                      [&](QByteArrayView f) -> Producto { return ReemplazarVariable(f, esc); });

  for (int k = 0; k < static_cast<int>(kNombresTipo.size()); ++k) {
    const auto tipo = static_cast<TipoCampo>(k);
    reemplazarElementos(tramos, kNombresTipo[k], siempre, [&](QByteArrayView f) -> Producto {
      QByteArray formato = f.toByteArray();
      Campo c{tipo, QString()};
      c.alineacion = LeerAlineacion(formato);
      QByteArrayView resto = recortar(formato);
      // Only the first word names the field; the words after it keep their
      // digits even when the name is made of them.
      c.nombre = Win1252::aTexto(primeraPalabra(resto));
      // QR and bar codes use the name alone: padding or cutting their bytes would spoil the
      // printer command.
      if (tipo != TipoCampo::qr && tipo != TipoCampo::c128 && tipo != TipoCampo::c39) {
        c.ancho = NumerosPlantilla::LeerAncho(primeraPalabra(resto));
        if (tipo == TipoCampo::ct || tipo == TipoCampo::ctm) c.linea = NumerosPlantilla::LeerAncho(resto);
      } else {
        c.alineacion = Alineacion::Izquierda;
      }
      // Fields are stored by type and then by place. In "<ct a><ctm b>" the field b gets index 0
      // and a gets 1, so campos_ must be reached through the index in a piece, not by its order.
      campos_.append(c);
      return static_cast<int>(campos_.size() - 1);
    });
  }

  for (int n = 0; n < kValoresEspeciales; ++n) {
    const QByteArray nombre = "var" + QByteArray::number(n);
    const QString& valor = especiales[n];
    // "<var1" is also the start of "<var10>", so an occurrence with another digit behind the
    // number is refused and left for its own turn.
    reemplazarElementos(
        tramos, nombre,
        [](QByteArrayView t, qsizetype fin) { return fin >= t.size() || t[fin] < '0' || t[fin] > '9'; },
        [&](QByteArrayView f) -> Producto {
          if (f.isEmpty()) return Win1252::aBytes(valor);
          QByteArray formato = f.toByteArray();
          const Alineacion a = LeerAlineacion(formato);
          QByteArrayView resto = recortar(formato);
          // A width read as less than 1 leaves the value whole here, unlike in ReemplazarVariable,
          // where it becomes 1.
          const int ancho = NumerosPlantilla::LeerAncho(primeraPalabra(resto));
          return Win1252::aBytes(AjustarValor(a, valor, ancho, 0));
        });
  }

  reemplazarElementos(tramos, "x", siempre, [](QByteArrayView f) -> Producto {
    const std::optional<int> codigo = NumerosPlantilla::CodigoCaracter(f);
    // A code that cannot be read leaves the element in the text as it was written.
    if (!codigo) return std::monostate();
    return QByteArray(1, static_cast<char>(*codigo));
  });

  const auto& nombres = NombresFunciones();
  for (int fn = 0; fn < SecuenciasEmulacion::kFunciones; ++fn) {
    // The new line tag has to stay in the text: ComposicionPaginas cuts lines and pages at "<br>",
    // and would find none if it were replaced here.
    if (fn == SecuenciasEmulacion::kNuevaLinea || nombres[fn][0] == '\0') continue;
    const QByteArray abre = "<" + QByteArray(nombres[fn]) + ">";
    const QByteArray cierra = "</" + QByteArray(nombres[fn]) + ">";
    const SecuenciasEmulacion::Funcion& f = emulacion.Funciones[fn];
    for (Tramo& t : tramos) {
      if (t.campo >= 0) continue;
      // Tags are compared up to their ">", so "<i>" does not touch "<izquierda>". A function with
      // an empty sequence simply loses its tag.
      t.texto = reemplazarSinCaso(t.texto, abre, f.Activar);
      // Functions that are not switched on and off have no closing tag, so one written in the
      // template stays as text.
      if (f.Swiche) t.texto = reemplazarSinCaso(t.texto, cierra, f.Desactivar);
    }
  }

  for (Tramo& t : tramos) {
    // Cutting out fields leaves empty stretches: "<ct a><ct b>" ends as five, three of them empty,
    // and just the two fields are kept.
    if (t.campo < 0 && t.texto.isEmpty()) continue;
    if (t.campo < 0 && !piezas_.isEmpty() && piezas_.back().campo < 0)
      piezas_.back().texto.append(t.texto);
    else
      piezas_.append({std::move(t.texto), t.campo});
  }
}

void ComposicionSeccion::ResolverCampos(const clsRecordset* rs) const {
  // Looks the names up again when another recordset comes in. The size test covers the first call,
  // even with a null `rs`. The same object is assumed to keep its columns, as a change in them
  // would go unnoticed. This writes to cached members inside a const method, so one section must
  // not be used from two threads at once.
  if (rs == resuelto_ && indices_.size() == campos_.size()) return;
  resuelto_ = rs;
  indices_.resize(campos_.size());
  tipos_.resize(campos_.size());
  for (qsizetype i = 0; i < campos_.size(); ++i) {
    // An unnamed or unknown field gets -1, which ValorCampo treats like a null value instead of
    // failing.
    const int indice = rs && !campos_[i].nombre.isEmpty() ? rs->IndiceCampo(campos_[i].nombre) : -1;
    indices_[i] = indice;
    tipos_[i] = indice >= 0 ? rs->Tipo(rs->NombreCampo(indice)) : clsRecordset::adEmpty;
  }
}

QByteArray ComposicionSeccion::ValorCampo(const Campo& c, const clsRecordset* rs, int indice, int tipoColumna) const {
  // Without a current row, as in an empty recordset, the value counts as null and the field still
  // takes up its width.
  const QVariant v = rs && indice >= 0 && !rs->Eof() && !rs->Bof() ? rs->Valor(indice) : QVariant();
  QString s;
  switch (c.tipo) {
    case TipoCampo::ct:
    case TipoCampo::ctm:
      s = textoDe(v, tipoColumna);
      // Must come before the fitting, as capitals can make a text longer: "ß" becomes "SS".
      if (c.tipo == TipoCampo::ctm) s = s.toUpper();
      s = AjustarValor(c.alineacion, s, c.ancho, c.linea);
      sinControles(s);
      return Core::TraducirTexto(QStringView(s));
    case TipoCampo::cm:
      // A null amount prints as blanks, not as 0.00.
      s = v.isValid() && !v.isNull() ? FormatoValores::formatear(v, QStringLiteral("#,##0.00")) : QString();
      break;
    case TipoCampo::cfc:
      s = fechaDe(v, QStringLiteral("dd-mm-yyyy"), tipoColumna);
      break;
    case TipoCampo::cfma:
      s = fechaDe(v, QStringLiteral("mm/yy"), tipoColumna);
      break;
    case TipoCampo::cfh:
      s = fechaDe(v, QStringLiteral("dd-mm-yyyy hh:mm AMPM"), tipoColumna);
      break;
    case TipoCampo::cz: {
      // Without a width there is nothing to fill with zeros.
      if (c.ancho < 1) return QByteArray();
      const std::optional<qint64> n = enteroDe(v);
      // The picture has one zero per position: 42 with width 6 uses "000000" and prints 000042.
      // Zero, and any value that is not whole, leaves the text empty and prints as blanks.
      if (n && *n != 0) s = FormatoValores::formatear(*n, QString(c.ancho, QLatin1Char('0')));
      break;
    }
    case TipoCampo::qr:
    case TipoCampo::c128:
    case TipoCampo::c39: {
      s = textoDe(v, tipoColumna);
      // An empty value prints a short mark in brackets, so that no code is built from no data.
      if (s.isEmpty())
        return c.tipo == TipoCampo::qr ? QByteArray("[QR]") : c.tipo == TipoCampo::c128 ? QByteArray("[C128]")
                                                                                           : QByteArray("[C39]");
      const QByteArray datos = Core::TraducirTexto(QStringView(s));
      // These return at once, because the fitting and sinControles below would cut the command or
      // turn its control bytes into blanks.
      if (c.tipo == TipoCampo::qr) return ESCPOS::CodigoQR(datos, ESCPOS::kModeloQR2);
      if (c.tipo == TipoCampo::c128) return ESCPOS::CodigoBarras128(datos);
      return ESCPOS::CodigoBarras39(datos);
    }
  }
  // The line is always 0 here: wrapping over several lines exists for "ct" and "ctm" alone, which
  // have returned above.
  s = AjustarValor(c.alineacion, s, c.ancho, 0);
  sinControles(s);
  return Win1252::aBytes(s);
}

void ComposicionSeccion::Componer(const clsRecordset* rs, TextoCompuesto& destino) const {
  // Has to run before the loop, which reads indices_ and tipos_ at the same positions as campos_.
  if (!campos_.isEmpty()) ResolverCampos(rs);
  for (const Pieza& p : piezas_) {
    if (p.campo < 0)
      destino.Agregar(p.texto);
    else
      destino.AgregarDato(ValorCampo(campos_[p.campo], rs, indices_[p.campo], tipos_[p.campo]));
  }
}

// For callers that want the section as a text of its own, like the page header and footer;
// Componer adds to a text already begun.
TextoCompuesto ComposicionSeccion::ProcesarSeccion(const clsRecordset* rs) const {
  TextoCompuesto t;
  Componer(rs, t);
  return t;
}
