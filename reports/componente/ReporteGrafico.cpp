/*
 * Runs a report design over a recordset and lays it out as pages of placed elements, measured in
 * twips. Comenzar prepares the run and opens the first page; Continuar then takes record after
 * record through paso until enough pages stand or the report ends. A section is bound to the
 * record, shown to the hooks, measured by componer and then placed, with page breaks where needed.
 * When the page count is known, page headers and footers are laid out again. The steps share one
 * Impl, whose vista pointer decides which record the fields read.
 */
#include "ReporteGrafico.h"

#include "DibujoDocumento.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <stdexcept>

#include <QBuffer>
#include <QFile>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <zint.h>

#include "ArchivoDiseno.h"
#include "DisenoReporte.h"
#include "EventosDisenos.h"
#include "FuentesSustitutas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "formato/FormatoValores.h"
#include "numeros/Monto.h"

namespace {

// The height of the endless page a subreport prints on. A quarter of the largest double leaves
// room to add to it without overflow.
constexpr double kInfinito = std::numeric_limits<double>::max() / 4;
// Subreports inside subreports: deeper than this is a design that runs
// itself.
constexpr int kProfundidadMaxima = 8;
// Counts the subreport runs now open inside one another. It is kept for each thread, so reports
// running side by side do not add to each other's depth.
thread_local int profundidadSubreportes = 0;

// Names of controls, sections and columns are looked up through this key, so their case does not
// matter.
QString clave(const QString& s) { return s.toLower(); }

bool esNumerico(const QVariant& v) {
  switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
      return true;
    default:
      return false;
  }
}

// An exact amount of a stored value: integers and decimals as they are, a
// numeric text read digit by digit (never through a double).
std::optional<Monto> montoDe(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return std::nullopt;
  const int t = v.metaType().id();
  if (t == QMetaType::QString || t == QMetaType::QByteArray) {
    const QString s = v.toString().trimmed();
    if (s.isEmpty()) return std::nullopt;
    if (auto m = Monto::leerInvariante(s)) return m;
    return std::nullopt;
  }
  if (esNumerico(v) || t == QMetaType::Bool) return clsRecordset::MontoDe(v);
  return Monto::desdeVariant(v);
}

// Orders two values of a column: amounts by amount, dates by date, the rest
// as texts.
int comparar(const QVariant& a, const QVariant& b) {
  // Amounts come first because texts may hold numbers: "9" sorts before "10" as an amount but
  // after it as text. When just one side is an amount, or one a date, both are compared as texts.
  const auto ma = montoDe(a), mb = montoDe(b);
  if (ma && mb) return *ma < *mb ? -1 : (*mb < *ma ? 1 : 0);
  const int ta = a.metaType().id(), tb = b.metaType().id();
  const auto esFecha = [](int t) { return t == QMetaType::QDate || t == QMetaType::QDateTime; };
  if (esFecha(ta) && esFecha(tb)) {
    const QDateTime da = a.toDateTime(), db = b.toDateTime();
    return da < db ? -1 : (db < da ? 1 : 0);
  }
  return QString::compare(clsRecordset::TextoDe(a), clsRecordset::TextoDe(b));
}

// The text a group compares: NULL is a value of its own.
QString claveGrupo(const QVariant& v) {
  // The control character keeps NULL apart from an empty text, so the two open different groups.
  if (v.isNull() || !v.isValid()) return QStringLiteral("\x01");
  return clsRecordset::TextoDe(v);
}

// "-123.4500": the text of a stored decimal of four places.
bool esDecimalDeColumna(const QString& t) {
  const qsizetype n = t.size();
  // "6.0000" is the shortest such text, and the point must stand fifth from the end.
  if (n < 6 || t[n - 5] != QLatin1Char('.')) return false;
  for (qsizetype i = (t[0] == QLatin1Char('-') ? 1 : 0); i < n; ++i)
    if (i != n - 5 && !t[i].isDigit()) return false;
  // A text such as "-.1234" gets through the loop above but has no digit before the point, so it
  // is refused here.
  return t[0] != QLatin1Char('.') && !(t[0] == QLatin1Char('-') && t[1] == QLatin1Char('.'));
}

// The text a value prints as. NULL prints nothing; without a mask a value gets its general form;
// with one, numbers and dates that arrive as text are first turned back into amounts and dates, so
// that the mask works on them whichever engine stored them.
QString formatear(const QVariant& v, const QString& formato) {
  if (v.isNull() || !v.isValid()) return {};
  if (formato.isEmpty()) {
    const int t = v.metaType().id();
    // A DECIMAL(19,4) column comes back from MariaDB as its text
    // ("6.0000") and from SQLite as a number: both print as the number.
    if (t == QMetaType::QString && esDecimalDeColumna(v.toString())) {
      if (const auto m = Monto::leerInvariante(v.toString())) return FormatoValores::formatear(*m, formato);
    }
    // A date SQLite hands back as its text prints as the same column
    // does from MariaDB: the general date form, not the stored text.
    if (t == QMetaType::QString) {
      const QString texto = v.toString();
      // A cheap look at the shape before the real parsing: two hyphens in the places of yyyy-mm-dd
      // and a digit in front. A text that looks like a date but does not parse is returned as it
      // is.
      if (texto.size() >= 10 && texto[4] == QLatin1Char('-') && texto[7] == QLatin1Char('-') && texto[0].isDigit()) {
        const QDateTime d = clsRecordset::FechaHoraSinZonaDe(texto.trimmed());
        if (d.isValid()) return FormatoValores::formatear(QVariant(d), formato);
      }
      return texto;
    }
    if (t == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
  }
  if (formato == QLatin1String(">")) return clsRecordset::TextoDe(v).toUpper();
  // A stored decimal that SQLite hands back as a double: its exact amount.
  if (v.metaType().id() == QMetaType::Double) {
    // A double is taken for a decimal of four places if rounding it to them gives the same double
    // back: 12.3456 does, 0.33333 does not and goes to the general case below. The limit of 1e11
    // keeps the product under 1e15, where a double still holds whole numbers exactly.
    const double d = v.toDouble();
    if (std::isfinite(d) && std::fabs(d) < 1e11 && std::nearbyint(d * 10000.0) / 10000.0 == d)
      return FormatoValores::formatear(clsRecordset::MontoDe(v), formato);
  }
  if (v.metaType().id() == QMetaType::QString) {
    const QString t = v.toString().trimmed();
    // Stored numbers as text are in the invariant form, never the user's.
    if (const auto m = Monto::leerInvariante(t)) return FormatoValores::formatear(*m, formato);
    // Dates as one engine stores them: "yyyy-mm-dd", with or without a time.
    if (t.size() >= 10 && t[4] == QLatin1Char('-') && t[7] == QLatin1Char('-') && t[0].isDigit()) {
      const QDateTime d = clsRecordset::FechaHoraSinZonaDe(t);
      if (d.isValid())
        return t.size() == 10 ? FormatoValores::formatear(d.date(), formato) : FormatoValores::formatear(d, formato);
    }
  }
  return FormatoValores::formatear(v, formato);
}

// As the page is drawn: the size in twips, no hinting to a device's grid.
QFont fuente(const EstiloTexto& e) {
  QFont f(FuentesSustitutas::Familia(e.familia));
  // One pixel is one twip, so 10 points become 200. QFont does not accept a size of zero, hence
  // the minimum.
  f.setPixelSize(std::max(1, qRound(e.puntos * 20)));
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::ForceOutline);
  f.setBold(e.negrita);
  f.setItalic(e.cursiva);
  f.setUnderline(e.subrayado);
  return f;
}

// Fonts exist only in a program with a graphic application object; a tool
// without one (a converter, a test of the files) measures by rule of thumb.
bool hayFuentes() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

double altoTexto(const QString& texto, const EstiloTexto& e, double ancho) {
  if (!hayFuentes()) {
    // Without fonts a line takes 1.2 times the size and a character half of it. At 10 points that
    // is 240 and 100 twips, so a box 2000 wide holds 20 characters, and a wrapped text of 45 takes
    // 3 lines, 720 twips.
    const double linea = e.puntos * 20 * 1.2, caracter = std::max(1.0, e.puntos * 20 * 0.5);
    const double porLinea = std::max(1.0, std::floor(std::max(ancho, 1.0) / caracter));
    double lineas = 0;
    for (const QString& l : texto.split(QLatin1Char('\n')))
      lineas += e.ajustar ? std::max(1.0, std::ceil(l.size() / porLinea)) : 1;
    return lineas * linea;
  }
  QFontMetricsF fm(fuente(e), DibujoDocumento::DispositivoTwips());
  // An empty text still takes the height of one line; componer deals itself with the empty box
  // that may shrink to nothing.
  if (texto.isEmpty()) return fm.height();
  int banderas = e.alineacion & Qt::AlignHorizontal_Mask;
  if (e.ajustar) banderas |= Qt::TextWordWrap;
  // The height offered is far beyond any page, so that just the width decides how the text wraps.
  return fm.boundingRect(QRectF(0, 0, std::max(ancho, 1.0), 1e9), banderas, texto).height();
}

QImage codigoBarras(const QString& datos, int simbologia, bool conTexto, QString& error) {
  // The symbol is freed by its own function on each way out, so the bitmap must be copied before
  // the return.
  std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> s(ZBarcode_Create(), &ZBarcode_Delete);
  if (!s) return {};
  s->symbology = simbologia;
  s->input_mode = UNICODE_MODE;
  s->show_hrt = conTexto ? 1 : 0;
  s->scale = 2;
  const QByteArray b = datos.toUtf8();
  const int r = ZBarcode_Encode_and_Buffer(s.get(), reinterpret_cast<const unsigned char*>(b.constData()),
                                           static_cast<int>(b.size()), 0);
  // Results below ZINT_ERROR are warnings and the picture is still used. On an error the image
  // returned is null, and componer then prints the value as text.
  if (r >= ZINT_ERROR || !s->bitmap || s->bitmap_width <= 0 || s->bitmap_height <= 0) {
    error = QString::fromLatin1(s->errtxt);
    return {};
  }
  // The rows are copied one at a time because a QImage row is padded to four bytes and the
  // bitmap's is not: with 101 pixels the bitmap has 303 bytes a row and the image 304.
  QImage img(s->bitmap_width, s->bitmap_height, QImage::Format_RGB888);
  for (int y = 0; y < s->bitmap_height; ++y)
    memcpy(img.scanLine(y), s->bitmap + static_cast<size_t>(y) * s->bitmap_width * 3,
           static_cast<size_t>(s->bitmap_width) * 3);
  return img;
}

// The box of a picture inside its control: scaled keeping its shape and
// centred, unless it is stretched to the whole box.
QRectF cajaImagen(const QRectF& caja, const QImage& img, bool estirar) {
  if (estirar || img.isNull() || img.width() <= 0 || img.height() <= 0) return caja;
  // The smaller scale wins, so that both sides fit. A picture of 100 by 100 in a box of 2000 by
  // 1000 is scaled by 10 and starts 500 from the left.
  const double e = std::min(caja.width() / img.width(), caja.height() / img.height());
  const double w = img.width() * e, h = img.height() * e;
  return QRectF(caja.left() + (caja.width() - w) / 2, caja.top() + (caja.height() - h) / 2, w, h);
}

// The texts a field already showed, by value: a column's dates, quantities
// and codes repeat from one record to the next.
class CacheFormato {
 public:
  QString formatear(const QVariant& v, const QString& formato) {
    if (v.isNull() || !v.isValid() || formato.isEmpty()) return ::formatear(v, formato);
    const int t = v.metaType().id();
    // The keys hold neither the type nor the mask, so a change of either empties both tables;
    // otherwise the number 5 could come back as the text of a date or of another mask.
    if (t != tipo_ || formato != formato_) {
      numeros_.clear();
      textos_.clear();
      tipo_ = t;
      formato_ = formato;
    }
    qint64 k = 0;
    switch (t) {
      case QMetaType::Double: {
        const double d = v.toDouble();
        // The bits of the double serve as the key, so two values share a text just when they are
        // bit for bit the same.
        memcpy(&k, &d, sizeof k);
        break;
      }
      case QMetaType::Int:
      case QMetaType::LongLong:
        k = v.toLongLong();
        break;
      case QMetaType::QDate:
        k = v.toDate().toJulianDay();
        break;
      case QMetaType::QString: {
        const QString clave = v.toString();
        // Long texts seldom repeat and would fill the table, so they are formatted each time.
        if (clave.size() > 40) return ::formatear(v, formato);
        if (auto it = textos_.constFind(clave); it != textos_.constEnd()) return *it;
        QString r = ::formatear(v, formato);
        if (textos_.size() >= kMaximo) textos_.clear();
        textos_.insert(clave, r);
        return r;
      }
      default:
        return ::formatear(v, formato);
    }
    if (auto it = numeros_.constFind(k); it != numeros_.constEnd()) return *it;
    QString r = ::formatear(v, formato);
    // A full table is emptied whole, which bounds the memory without keeping track of age.
    if (numeros_.size() >= kMaximo) numeros_.clear();
    numeros_.insert(k, r);
    return r;
  }

 private:
  static constexpr qsizetype kMaximo = 512;
  int tipo_ = -1;
  QString formato_;
  QHash<qint64, QString> numeros_;
  QHash<QString, QString> textos_;
};

// The running state of one total; which fields count depends on its function. For a minimum or
// maximum, cuenta holds how many values were seen, and zero means that extremo is not set yet.
// vistos holds the keys a distinct sum has already added.
struct Acumulador {
  Monto suma;
  qint64 cuenta = 0;
  QVariant extremo;  // minimum or maximum so far
  QSet<QString> vistos;
  void reiniciar() { *this = Acumulador(); }
};

// What a control is during a run.
struct EstadoControl {
  // -1 stands for a column the recordset does not have, or a control without a field; valor then
  // gives an empty value.
  int columna = -1;
  int columnaDistinta = -1;
  NumeroPagina numeroPagina = NumeroPagina::Ninguno;
  bool resumen = false;
  QString texto;       // the value shown this time the section prints
  QVariant valor;      // its raw value
  // Set by FijarTexto and cleared by enlazar at the next printing. While it stands, contarDetalle
  // leaves the control's text alone.
  bool fijado = false; // the code set the text of this printing
  bool enlazado = false;  // bound at least once in this run
  Acumulador acumulado;
  CacheFormato cache;
  int grupo = -1;      // AmbitoResumen::Grupo: the group it resets with
  // A sum adds each figure as the report prints it: the mask of the
  // record's field of its column (its own when no field shows it).
  QString mascaraSuma;
};

// One group level, outermost first in the list. encabezado and pie are section numbers, with -1
// for a group without a footer, and valor is the key of the records now open under it.
struct Grupo {
  int encabezado = -1;
  int pie = -1;
  int columna = -1;
  QString valor;
};

// Where the page header and footer of a page stand, to lay them out again
// once the page count is known.
struct InfoPagina {
  // The ranges run from the first element up to, but not including, the end, and count places in
  // the page's own element list. inicioPie stays at -1 on a page without a footer.
  double yEncabezado = 0;
  qsizetype inicioEncabezado = 0, finEncabezado = 0;
  qsizetype inicioPie = -1, finPie = -1;
  QVector<QVariant> fila;  // the record current at the end of the page
  QVector<Acumulador> acumulados;  // of the controls of the page header and footer
};

}  // namespace

// The state and the steps of a run. diseno is this report's own copy and takes the changes made by
// code, while doc, estado and the counters are set up again by comenzar. The row buffers, the
// cursor of rs and vista must move together, as paso does it.
struct ReporteGrafico::Impl {
  ReporteGrafico* q = nullptr;
  std::shared_ptr<const DisenoReporte> original;
  DisenoReporte diseno;
  EventosReporte eventos;
  // The hooks registered under the design's name, fetched at the start of each run and called
  // before those of eventos.
  EventosReporte registrados;
  DocumentoReporte doc;

  clsDB* db = nullptr;
  QString sql;
  QVariantList valores;
  // A new query has been set but not read yet, so comenzar must read it even when a recordset is
  // already there.
  bool origenPendiente = false;
  std::shared_ptr<clsRecordset> rs;
  QHash<QString, int> columnas;  // lower-case name -> first column of that name
  QVector<QVariant> fila, filaAnterior;
  // The record the fields read: normally fila, but filaAnterior while a footer of the records
  // before is printed. It points into this object, so whoever turns it must turn it back.
  const QVector<QVariant>* vista = nullptr;

  QHash<QString, std::shared_ptr<ReporteGrafico>> subreportes;
  QHash<QString, QList<SerieGrafico>> seriesGrafico;
  QHash<QString, QVariant> propiedadesReporte;
  QHash<QString, QPair<int, int>> indiceControles;
  QHash<QString, int> indiceSecciones;
  // Runs parallel to the design: estado[s][c] belongs to control c of section s. indexar must run
  // again whenever sections or controls are added or removed.
  std::vector<std::vector<EstadoControl>> estado;

  // The run.
  enum class Fase { Nueva, Filas, Terminada } fase = Fase::Nueva;
  bool ejecutado = false;
  // Set by the parent report: the run is a subreport, printed as one endless page without margins,
  // page header or page footer.
  bool enBanda = false;
  int totalFilas = 0, filaSiguiente = 0;
  bool sinOrigen = false;  // no recordset at all: the detail prints once
  std::vector<Grupo> grupos;
  // The groups from 0 up to this number are open; a new page repeats the headers of those that ask
  // for it.
  int gruposAbiertos = 0;
  int secEncabezadoReporte = -1, secEncabezadoPagina = -1, secDetalle = -1, secPiePagina = -1, secPieReporte = -1;
  std::vector<QPair<int, int>> resumenes;
  int paginaActual = 0, totalPaginas = 0;
  double anchoPagina = 0, altoPagina = 0;
  // y is where the next section goes, limite the lowest place the body may reach, and inicioCuerpo
  // where the body of this page starts. Comparing y with inicioCuerpo tells whether the page is
  // still empty, which keeps page breaks from repeating without end.
  double y = 0, limite = 0, inicioCuerpo = 0;
  bool saltoPendiente = false;
  bool paginaAbierta = false;
  QString seccionActual;
  QList<InfoPagina> infoPaginas;
  bool repasando = false;  // laying the page headers and footers out again
  QString error;

  // ---- Lookup.
  void indexar() {
    indiceControles.clear();
    indiceSecciones.clear();
    estado.assign(static_cast<size_t>(diseno.secciones.size()), {});
    for (int s = 0; s < diseno.secciones.size(); ++s) {
      const auto& sec = diseno.secciones[s];
      indiceSecciones.insert(clave(sec.nombre), s);
      estado[static_cast<size_t>(s)].resize(static_cast<size_t>(sec.controles.size()));
      for (int c = 0; c < sec.controles.size(); ++c) {
        const QString k = clave(sec.controles[c].nombre);
        // When two controls share a name, the first one is the one found by it.
        if (!indiceControles.contains(k)) indiceControles.insert(k, {s, c});
      }
    }
  }
  // Gives pointers into the design copy and into estado, good until indexar builds the state
  // again, so they are not to be kept from one run to the next.
  ControlReporte* control(const QString& n, EstadoControl** e = nullptr) {
    const auto it = indiceControles.constFind(clave(n));
    if (it == indiceControles.constEnd()) return nullptr;
    if (e) *e = &estado[static_cast<size_t>(it->first)][static_cast<size_t>(it->second)];
    return &diseno.secciones[it->first].controles[it->second];
  }
  SeccionReporte* seccion(const QString& n) {
    const auto it = indiceSecciones.constFind(clave(n));
    return it == indiceSecciones.constEnd() ? nullptr : &diseno.secciones[*it];
  }
  int columna(const QString& n) const {
    if (n.isEmpty()) return -1;
    return columnas.value(clave(n), -1);
  }

  // ---- Data.
  void leerColumnas() {
    columnas.clear();
    if (!rs) return;
    for (int i = 0; i < rs->NumeroCampos(); ++i) {
      const QString k = clave(rs->NombreCampo(i));
      if (!columnas.contains(k)) columnas.insert(k, i);
    }
  }
  // Copies the whole record, so that its values can still be read after the recordset has moved
  // on.
  void leerFila(QVector<QVariant>& destino) {
    const int n = rs->NumeroCampos();
    destino.resize(n);
    for (int i = 0; i < n; ++i) destino[i] = rs->Valor(i);
  }
  QVariant valor(int col) const {
    // A missing column, or no record at all, gives an empty value, which prints as nothing and is
    // left out of sums.
    if (col < 0 || !vista || col >= vista->size()) return {};
    return (*vista)[col];
  }

  // ---- Hooks.
  void disparar(const std::function<void(ReporteGrafico&)>& a, const std::function<void(ReporteGrafico&)>& b) {
    if (a) a(*q);
    if (b) b(*q);
  }
  // Called between enlazar and componer: the hooks see the bound values and may still change
  // texts, sizes or visibility before the section is measured.
  void formatearSeccion(const QString& nombre) {
    if (registrados.AlFormatear) registrados.AlFormatear(*q, nombre);
    if (eventos.AlFormatear) eventos.AlFormatear(*q, nombre);
  }

  // ---- Summaries.
  // A record counts in the totals once the page its detail prints on is
  // known: the footer of a page it did not fit on leaves it out.
  void acumular() {
    for (const auto& [s, c] : resumenes) {
      const auto& ctl = diseno.secciones[s].controles[c];
      auto& e = estado[static_cast<size_t>(s)][static_cast<size_t>(c)];
      const QVariant v = valor(e.columna);
      auto& a = e.acumulado;
      switch (ctl.resumen.funcion) {
        case FuncionResumen::Suma:
          // The figure is rounded as its mask shows it before it is added, so the total agrees
          // with the column above it: 0.004 twice under a mask of two places adds 0.00, not 0.01.
          if (auto m = montoDe(v)) a.suma += FormatoValores::Mostrado(*m, e.mascaraSuma);
          break;
        case FuncionResumen::Cuenta:
          // Without a field the count takes in each record; with one, just those where the field
          // is not NULL.
          if (ctl.campo.isEmpty() || !(v.isNull() || !v.isValid())) ++a.cuenta;
          break;
        case FuncionResumen::Minimo:
        case FuncionResumen::Maximo:
          if (!v.isNull() && v.isValid()) {
            const bool menor = ctl.resumen.funcion == FuncionResumen::Minimo;
            if (a.cuenta == 0 || (menor ? comparar(v, a.extremo) < 0 : comparar(v, a.extremo) > 0)) a.extremo = v;
            ++a.cuenta;
          }
          break;
        case FuncionResumen::SumaDistinta: {
          const QString k = claveGrupo(valor(e.columnaDistinta));
          // The value is added the first time its key appears. Rows with keys A, A and B and
          // amounts 100, 100 and 50 give 150.
          if (!a.vistos.contains(k)) {
            a.vistos.insert(k);
            if (auto m = montoDe(v)) a.suma += FormatoValores::Mostrado(*m, e.mascaraSuma);
          }
          break;
        }
        case FuncionResumen::Ninguna:
          break;
      }
    }
  }
  void reiniciarResumenes(AmbitoResumen ambito, int grupo = -1) {
    for (const auto& [s, c] : resumenes) {
      const auto& ctl = diseno.secciones[s].controles[c];
      auto& e = estado[static_cast<size_t>(s)][static_cast<size_t>(c)];
      // The group number matters just for totals of group scope; those of page scope are reset
      // together.
      if (ctl.resumen.ambito == ambito && (ambito != AmbitoResumen::Grupo || e.grupo == grupo)) e.acumulado.reiniciar();
    }
  }
  // A minimum or maximum that has seen no value gives an empty one, so it prints blank rather than
  // as zero.
  QVariant valorResumen(const ControlReporte& ctl, const EstadoControl& e) const {
    const auto& a = e.acumulado;
    switch (ctl.resumen.funcion) {
      case FuncionResumen::Suma:
      case FuncionResumen::SumaDistinta:
        return QVariant::fromValue(a.suma);
      case FuncionResumen::Cuenta:
        return QVariant::fromValue(a.cuenta);
      case FuncionResumen::Minimo:
      case FuncionResumen::Maximo:
        return a.extremo;
      case FuncionResumen::Ninguna:
        break;
    }
    return {};
  }

  // Until the page count is known, the pages so far.
  int numeroPagina(const EstadoControl& e) const {
    return e.numeroPagina == NumeroPagina::Actual ? paginaActual : (totalPaginas > 0 ? totalPaginas : paginaActual);
  }
  QString textoNumeroPagina(const ControlReporte& ctl, const EstadoControl& e) const {
    const int n = numeroPagina(e);
    return ctl.formato.isEmpty() ? QString::number(n) : formatear(QVariant(n), ctl.formato);
  }

  // ---- Binding a section's controls to the current record.
  void enlazar(int s) {
    auto& sec = diseno.secciones[s];
    for (int c = 0; c < sec.controles.size(); ++c) {
      const auto& ctl = sec.controles[c];
      auto& e = estado[static_cast<size_t>(s)][static_cast<size_t>(c)];
      // A text set by code holds for one printing, so binding starts by dropping that mark; the
      // hook called afterwards may set it again.
      e.fijado = false;
      e.enlazado = true;
      switch (ctl.tipo) {
        case TipoControl::TextBox:
          // The order decides when a control could be several things: a page number wins over a
          // total, a total over a field, and fixed text comes last.
          if (e.numeroPagina != NumeroPagina::Ninguno) {
            e.valor = numeroPagina(e);
            e.texto = textoNumeroPagina(ctl, e);
          } else if (e.resumen) {
            e.valor = valorResumen(ctl, e);
            e.texto = formatear(e.valor, ctl.formato);
          } else if (!ctl.campo.isEmpty()) {
            e.valor = valor(e.columna);
            // Field texts go through the control's cache because columns repeat their values from
            // record to record; totals change too often to gain from it.
            e.texto = e.cache.formatear(e.valor, ctl.formato);
          } else {
            e.valor = ctl.texto;
            e.texto = ctl.texto;
          }
          break;
        case TipoControl::Barcode:
        case TipoControl::Image:
          e.valor = ctl.campo.isEmpty() ? QVariant(ctl.texto) : valor(e.columna);
          e.texto = clsRecordset::TextoDe(e.valor);
          break;
        case TipoControl::Label:
          e.texto = ctl.texto;
          break;
        default:
          break;
      }
    }
  }

  // A control as measured: its place in the section, the top it was designed with, its height this
  // time and its growth, which is negative when it shrank.
  struct Medido {
    int c;
    double arriba, alto, crece;
    double baja = 0;  // how far the growth of those above pushes it down
  };
  std::vector<Medido> medidosBuffer;
  // The elements of a section being laid out, one list for each section
  // laid out inside another (a page footer while a detail breaks the page),
  // kept from one record to the next.
  std::deque<QList<ElementoPagina>> listas;
  int listasEnUso = 0;
  // Borrows a list for as long as one section is being laid out, and gives it back when it goes
  // out of scope, errors included. listas is a deque because adding a list at its end leaves the
  // references to the earlier ones valid; in a vector the list of the outer section could move.
  struct Lista {
    Impl& i;
    QList<ElementoPagina>& l;
    explicit Lista(Impl& impl)
        : i(impl), l((static_cast<int>(impl.listas.size()) <= impl.listasEnUso ? impl.listas.emplace_back()
                                                                               : impl.listas[impl.listasEnUso])) {
      ++i.listasEnUso;
      l.clear();
    }
    ~Lista() { --i.listasEnUso; }
  };

  // ---- Laying one printing of a section out: its elements, from the
  // section's top, and its height.
  bool componer(int s, QList<ElementoPagina>& elementos, double& alto) {
    const auto& sec = diseno.secciones[s];
    alto = sec.alto;
    auto& medidos = medidosBuffer;
    medidos.clear();
    std::vector<qsizetype> lineasAlPie;
    // Growth first: a control that grows pushes down those below it.
    for (int c = 0; c < sec.controles.size(); ++c) {
      const auto& ctl = sec.controles[c];
      // A hidden control is not measured either, so it pushes nothing down.
      if (!ctl.visible || ctl.tipo == TipoControl::DataControl) continue;
      const auto& e = estado[static_cast<size_t>(s)][static_cast<size_t>(c)];
      double h = ctl.alto;
      if ((ctl.tipo == TipoControl::TextBox || ctl.tipo == TipoControl::Label) && (ctl.puedeCrecer || ctl.puedeEncoger)) {
        // An empty box that may shrink takes no room at all.
        const double medido = e.texto.isEmpty() && ctl.puedeEncoger ? 0 : altoTexto(e.texto, ctl.estilo, ctl.ancho);
        // Each direction needs its own permission: a box of 240 with a text of 480 becomes 480 if
        // it can grow and otherwise stays at 240.
        if ((medido > h && ctl.puedeCrecer) || (medido < h && ctl.puedeEncoger)) h = medido;
      }
      medidos.push_back({c, ctl.arriba, h, 0});
    }
    // Subreports run here: their rows are the control's height.
    QHash<int, QList<ElementoPagina>> deSubreporte;
    for (auto& m : medidos) {
      const auto& ctl = sec.controles[m.c];
      if (ctl.tipo != TipoControl::SubReport) continue;
      auto sub = subreportes.value(clave(ctl.nombre));
      if (!sub) continue;
      // Tested before the run, since a design that holds itself would otherwise go on until the
      // stack ran out.
      if (profundidadSubreportes >= kProfundidadMaxima) {
        error = QStringLiteral("El subreporte \"%1\" se contiene a sí mismo.").arg(ctl.nombre);
        return false;
      }
      ++profundidadSubreportes;
      QString e;
      // These two must be set before Ejecutar: comenzar takes the band mode from here and leaves
      // the width alone when it is on.
      sub->d_->enBanda = true;
      sub->d_->anchoPagina = ctl.ancho;
      const bool ok = sub->Ejecutar(e);
      --profundidadSubreportes;
      if (!ok) {
        error = QStringLiteral("El subreporte \"%1\" no se pudo preparar: %2").arg(ctl.nombre, e);
        return false;
      }
      const auto& paginas = sub->d_->doc.paginas;
      // A band has no bottom limit, so the subreport's whole output lies on its first page, and
      // its final y is the height it used.
      QList<ElementoPagina> lista = paginas.isEmpty() ? QList<ElementoPagina>() : paginas.first().elementos;
      m.alto = std::max(ctl.puedeEncoger ? 0.0 : ctl.alto, sub->d_->y);
      deSubreporte.insert(m.c, lista);
    }
    for (auto& m : medidos) m.crece = m.alto - sec.controles[m.c].alto;

    // A control goes down as far as the lowest foot above it went: its own
    // growth and the push it took from those above it, so that boxes
    // stacked one under another (subreports, growing texts) keep stacked.
    const auto desplazamiento = [&](double arriba) {
      // Starting from zero means that a box that shrank does not pull up those below it. For A at
      // 0 and B at 240, both 240 high, with A grown to 480: B goes down by 240, and a control at
      // 480 also by 240, once and not twice. The 0.01 allows for rounding between boxes that
      // touch.
      double d = 0;
      for (const auto& o : medidos)
        if (o.arriba + sec.controles[o.c].alto <= arriba + 0.01) d = std::max(d, o.baja + o.crece);
      return d;
    };
    bool hayCrecimiento = false;
    // When nothing grew or shrank, the sorting and the pushes are skipped and the controls stay
    // where the design put them.
    for (const auto& m : medidos) hayCrecimiento |= m.crece != 0;
    if (hayCrecimiento) {
      // From the top down, each one's push is known before those below it.
      std::vector<size_t> orden(medidos.size());
      for (size_t i = 0; i < orden.size(); ++i) orden[i] = i;
      std::stable_sort(orden.begin(), orden.end(),
                       [&](size_t a, size_t b) {
                         const double pa = medidos[a].arriba + sec.controles[medidos[a].c].alto;
                         const double pb = medidos[b].arriba + sec.controles[medidos[b].c].alto;
                         // Controls with the same top go by their designed foot, so the shorter
                         // one is settled first.
                         return medidos[a].arriba != medidos[b].arriba ? medidos[a].arriba < medidos[b].arriba : pa < pb;
                       });
      for (size_t i : orden) medidos[i].baja = desplazamiento(medidos[i].arriba);
    }

    // The background goes in first so that the rest is drawn over it. Its box is filled in at the
    // end, when the height of the section is known.
    if (sec.fondo.isValid()) {
      ElementoPagina f;
      f.tipo = ElementoPagina::Tipo::Rectangulo;
      f.estilo.fondo = sec.fondo;
      f.grosor = 0;
      f.colorLinea = QColor();
      f.seccion = sec.nombre;
      elementos.push_back(f);
    }
    const qsizetype primero = elementos.size();
    double fondoSeccion = sec.alto;
    for (const auto& m : medidos) {
      const auto& ctl = sec.controles[m.c];
      const auto& e = estado[static_cast<size_t>(s)][static_cast<size_t>(m.c)];
      const double d = m.baja;
      const QRectF caja(ctl.izquierda, ctl.arriba + d, ctl.ancho, m.alto);
      // The section gets taller by what its controls were pushed and grew: in a section of 500, a
      // control that grew by 240 makes it 740. Shrinking does not make it smaller than designed.
      fondoSeccion = std::max(fondoSeccion, sec.alto + d + (m.crece > 0 ? m.crece : 0));
      // Built where it stays, not copied there.
      ElementoPagina& el = elementos.emplace_back();
      el.control = ctl.nombre;
      el.seccion = sec.nombre;
      switch (ctl.tipo) {
        case TipoControl::Label:
        case TipoControl::TextBox:
          el.tipo = ElementoPagina::Tipo::Texto;
          el.caja = caja;
          el.texto = e.texto;
          // The raw value goes along with the text just for fields and totals; plain text boxes
          // carry none.
          if (ctl.tipo == TipoControl::TextBox && (!ctl.campo.isEmpty() || e.resumen)) el.valor = e.valor;
          el.estilo = ctl.estilo;
          break;
        case TipoControl::Line:
          el.tipo = ElementoPagina::Tipo::Linea;
          // Both ends go down by the push at the upper one, so the line keeps its slope and
          // length.
          el.caja = QRectF(QPointF(ctl.x1, ctl.y1 + (hayCrecimiento ? desplazamiento(std::min(ctl.y1, ctl.y2)) : 0)),
                           QPointF(ctl.x2, ctl.y2 + (hayCrecimiento ? desplazamiento(std::min(ctl.y1, ctl.y2)) : 0)));
          el.grosor = ctl.grosor;
          el.colorLinea = ctl.colorLinea;
          // A vertical line down to the section's foot (a column separator)
          // goes on down as far as the section grows.
          if (hayCrecimiento && ctl.x1 == ctl.x2 && std::max(ctl.y1, ctl.y2) >= sec.alto - 0.5)
            lineasAlPie.push_back(elementos.size() - 1);
          break;
        case TipoControl::Shape:
          el.tipo = ElementoPagina::Tipo::Rectangulo;
          el.caja = caja;
          el.grosor = ctl.grosor;
          el.colorLinea = ctl.colorLinea;
          el.estilo.fondo = ctl.relleno;
          break;
        case TipoControl::Barcode: {
          if (e.texto.isEmpty()) {
            // The element was already put in the list, so one that turns out to have nothing to
            // print is taken out again. el must not be used after that.
            elementos.removeLast();
            break;
          }
          QString motivo;
          const QImage img = codigoBarras(e.texto, ctl.simbologia, ctl.mostrarTextoCodigo, motivo);
          if (img.isNull()) {
            // A value the symbology cannot draw prints as text.
            el.tipo = ElementoPagina::Tipo::Texto;
            el.caja = caja;
            el.texto = e.texto;
            el.estilo = ctl.estilo;
          } else {
            el.tipo = ElementoPagina::Tipo::Imagen;
            el.imagen = img;
            el.caja = ctl.estirar ? caja : cajaImagen(caja, img, false);
          }
          el.valor = e.valor;
          break;
        }
        case TipoControl::Image: {
          QImage img;
          if (!ctl.campo.isEmpty()) {
            const QVariant v = e.valor;
            // A picture field must hold the bytes of an image file; another type, or bytes that do
            // not decode, prints nothing.
            if (v.metaType().id() == QMetaType::QByteArray) img = QImage::fromData(v.toByteArray());
          } else if (!ctl.imagen.isEmpty()) {
            img = QImage::fromData(ctl.imagen);
          }
          if (img.isNull()) {
            elementos.removeLast();
            break;
          }
          el.tipo = ElementoPagina::Tipo::Imagen;
          el.imagen = img;
          el.caja = cajaImagen(caja, img, ctl.estirar);
          break;
        }
        case TipoControl::Chart: {
          el.tipo = ElementoPagina::Tipo::Imagen;
          el.imagen = grafico(ctl);
          el.caja = caja;
          break;
        }
        case TipoControl::SubReport: {
          elementos.removeLast();
          // The control's own element gives way to those of the subreport, moved from the
          // subreport's origin to the corner of the control.
          for (ElementoPagina x : deSubreporte.value(m.c)) {
            x.caja.translate(caja.left(), caja.top());
            elementos.push_back(std::move(x));
          }
          break;
        }
        case TipoControl::DataControl:
          elementos.removeLast();
          break;
      }
    }
    alto = fondoSeccion;
    for (qsizetype i : lineasAlPie) {
      QRectF& c = elementos[i].caja;
      // The lower end is the one moved down, whichever way the line was drawn.
      if (c.bottom() >= c.top()) c.setBottom(std::max(c.bottom(), alto));
      else c.setTop(std::max(c.top(), alto));
    }
    // The background stands just before the first control, hence primero - 1, and covers the full
    // height after growth.
    if (sec.fondo.isValid()) elementos[primero - 1].caja = QRectF(0, 0, anchoImpresion(), alto);
    return true;
  }

  double anchoImpresion() const {
    if (enBanda) return anchoPagina;
    if (diseno.anchoImpresion > 0) return diseno.anchoImpresion;
    return anchoPagina - doc.pagina.margenIzquierdo - doc.pagina.margenDerecho;
  }

  // A simple chart of the report's records: one bar (or one point of each
  // line) for each record, one colour for each value column.
  QImage grafico(const ControlReporte& ctl) {
    // The picture is drawn at 200 pixels an inch: a control 7200 twips wide gives 1000 pixels.
    const double ppt = 200.0 / 1440;  // pixels per twip
    // Within what a page can show: a box of any size gets a picture of
    // reasonable size.
    const int w = std::clamp(qRound(ctl.ancho * ppt), 16, 4000), h = std::clamp(qRound(ctl.alto * ppt), 16, 4000);
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QStringList categorias;
    // Only a drawing: heights in pixels, not amounts.
    std::vector<std::vector<double>> series;
    std::vector<QColor> coloresSerie;
    const auto deCodigo = seriesGrafico.constFind(clave(ctl.nombre));
    if (deCodigo != seriesGrafico.constEnd()) {
      for (const auto& serie : *deCodigo) {
        std::vector<double> v;
        for (qsizetype i = 0; i < serie.puntos.size(); ++i) {
          v.push_back(serie.puntos[i].valor.toString().toDouble());
          // The labels come from the series in turn: a longer one adds the labels that those
          // before it did not have.
          if (i >= categorias.size()) categorias << serie.puntos[i].etiqueta;
        }
        series.push_back(std::move(v));
        coloresSerie.push_back(serie.color);
      }
    } else if (rs) {
      series.resize(static_cast<size_t>(ctl.series.size()));
      coloresSerie.resize(series.size());
      const int colCat = columna(ctl.campo);
      std::vector<int> colSeries;
      for (const auto& sName : ctl.series) colSeries.push_back(columna(sName));
      // This is the same recordset the run is reading, so its place is noted before the walk and
      // restored after it. Without that, the next MoveNext of paso would leave out the remaining
      // records.
      const int pos = rs->AbsolutePosition();
      QVector<QVariant> f;
      for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        leerFila(f);
        categorias << (colCat >= 0 ? formatear(f[colCat], QString()) : QString());
        for (size_t i = 0; i < colSeries.size(); ++i) {
          // A column that is missing or holds no amount is drawn as zero, so the series keep one
          // point for each record.
          const auto m = colSeries[i] >= 0 ? montoDe(f[colSeries[i]]) : std::nullopt;
          series[i].push_back(m ? m->toString().toDouble() : 0.0);
        }
      }
      if (pos > 0) {
        // Positions count from 1: from position 5 it goes to the first record and then 4 further.
        rs->MoveFirst();
        rs->Move(pos - 1);
      }
    }
    // Both start at zero, so zero is part of the scale even when the values are all positive or
    // all negative.
    double maximo = 0, minimo = 0;
    for (const auto& s : series)
      for (double v : s) {
        maximo = std::max(maximo, v);
        minimo = std::min(minimo, v);
      }
    // With no data, or zeros alone, the scale becomes 0 to 1, which spares yDe a division by zero.
    if (maximo == minimo) maximo = minimo + 1;
    static const QColor colores[] = {QColor(0x2f, 0x55, 0x97), QColor(0xc0, 0x50, 0x4d), QColor(0x9b, 0xbb, 0x59),
                                     QColor(0x80, 0x64, 0xa2), QColor(0x4b, 0xac, 0xc6), QColor(0xf7, 0x96, 0x46)};
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int margen = std::max(4, h / 12);
    const int alturaTitulo = ctl.tituloGrafico.isEmpty() ? 0 : h / 8;
    const QRect area(margen, margen + alturaTitulo, w - 2 * margen, h - 2 * margen - alturaTitulo);
    if (alturaTitulo > 0 && hayFuentes()) {
      QFont ft = fuente(ctl.estilo);
      ft.setPixelSize(std::max(6, alturaTitulo * 2 / 3));
      p.setFont(ft);
      p.drawText(QRect(0, margen / 2, w, alturaTitulo), Qt::AlignCenter, ctl.tituloGrafico);
    }
    // Pixels grow downwards, so a larger value gets a smaller y. On a scale from 0 to 200 over 100
    // pixels, 50 lies 25 above the bottom.
    const auto yDe = [&](double v) { return area.bottom() - (v - minimo) / (maximo - minimo) * area.height(); };
    p.setPen(Qt::black);
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    const int n = static_cast<int>(categorias.size());
    if (n > 0 && !series.empty()) {
      const double anchoCat = static_cast<double>(area.width()) / n;
      for (size_t si = 0; si < series.size(); ++si) {
        // A series without a colour of its own takes one from the list, which starts over after
        // the last.
        const QColor col = coloresSerie[si].isValid() ? coloresSerie[si] : colores[si % std::size(colores)];
        const int puntos = std::min(n, static_cast<int>(series[si].size()));
        if (ctl.tipoGrafico == TipoGrafico::Barras) {
          // The bars of a category share 80 percent of its width, with a tenth free on either
          // side: 100 pixels and two series give bars of 40, starting at 10 and 50.
          const double anchoBarra = anchoCat * 0.8 / static_cast<double>(series.size());
          for (int i = 0; i < puntos; ++i) {
            const double x = area.left() + i * anchoCat + anchoCat * 0.1 + static_cast<double>(si) * anchoBarra;
            // minimo is at most zero, so y0 is the zero line; a negative value hangs down from it,
            // and the rectangle is put the right way up below.
            const double y0 = yDe(std::max(0.0, minimo)), y1 = yDe(series[si][static_cast<size_t>(i)]);
            p.fillRect(QRectF(x, std::min(y0, y1), anchoBarra, std::abs(y1 - y0)), col);
          }
        } else {
          p.setPen(QPen(col, std::max(1, h / 100)));
          QPolygonF linea;
          for (int i = 0; i < puntos; ++i)
            linea << QPointF(area.left() + (i + 0.5) * anchoCat, yDe(series[si][static_cast<size_t>(i)]));
          p.drawPolyline(linea);
          p.setBrush(col);
          const double r = std::max(1.5, h / 120.0);
          for (const QPointF& pt : linea) p.drawEllipse(pt, r, r);
          p.setBrush(Qt::NoBrush);
        }
      }
      // The labels under the axis, as many as fit.
      if (hayFuentes()) {
        QFont ft = fuente(ctl.estilo);
        ft.setPixelSize(std::max(6, margen * 3 / 4));
        p.setFont(ft);
        p.setPen(Qt::black);
        const QFontMetricsF fm(ft, &img);
        double ancho = 1;
        for (const auto& c : categorias) ancho = std::max(ancho, fm.horizontalAdvance(c) + 4);
        // One label in every paso is drawn, over the room of paso categories: a widest label of 90
        // pixels on categories of 40 gives a step of 3.
        const int paso = std::max(1, static_cast<int>(std::ceil(ancho / anchoCat)));
        for (int i = 0; i < n; i += paso)
          p.drawText(QRectF(area.left() + i * anchoCat - (paso - 1) * anchoCat / 2, area.bottom() + 1, anchoCat * paso,
                            margen),
                     Qt::AlignHCenter | Qt::AlignTop, categorias[i]);
      }
    }
    return img;
  }

  // ---- Pages.
  double altoPie() const {
    // The designed height is what is kept free at the foot of the page, so it must be known before
    // the footer is laid out. A hidden footer keeps nothing.
    if (secPiePagina < 0 || !diseno.secciones[secPiePagina].visible) return 0;
    return diseno.secciones[secPiePagina].alto;
  }
  // While this is set, placed elements go to that list rather than to the last page;
  // repasarPaginas uses it to hold a new header or footer apart.
  QList<ElementoPagina>* destinoForzado = nullptr;
  QList<ElementoPagina>& destino() { return destinoForzado ? *destinoForzado : doc.paginas.last().elementos; }
  // Turns places within the section into places on the page. The elements are moved out, so the
  // given list is not to be used for its contents afterwards.
  void agregar(QList<ElementoPagina>& elementos, double x, double yy) {
    auto& destino = this->destino();
    for (ElementoPagina& e : elementos) {
      e.caja.translate(x, yy);
      destino.push_back(std::move(e));
    }
  }
  double margenIzquierdo() const { return enBanda ? 0 : doc.pagina.margenIzquierdo; }

  // Lays a section of the page (header or footer) out at a fixed place.
  bool colocarFija(int s, double yy, double* alto = nullptr) {
    auto& sec = diseno.secciones[s];
    seccionActual = sec.nombre;
    enlazar(s);
    formatearSeccion(sec.nombre);
    // Visibility is asked after the hooks have run, since they may hide or show the section for
    // this page alone.
    if (!sec.visible) {
      if (alto) *alto = 0;
      return true;
    }
    Lista lista(*this);
    auto& el = lista.l;
    double h = 0;
    if (!componer(s, el, h)) return false;
    agregar(el, margenIzquierdo(), yy);
    if (alto) *alto = h;
    return true;
  }

  bool empezarPagina() {
    const qsizetype previa = doc.paginas.isEmpty() ? 0 : doc.paginas.last().elementos.size();
    doc.paginas.push_back({});
    doc.paginas.last().elementos.reserve(previa);
    ++paginaActual;
    // Laying out the report header may itself start further pages, so this page's number is noted
    // to find that out afterwards.
    const int esta = paginaActual;
    paginaAbierta = true;
    // Page totals start again before the hooks and the header run, so both see them empty.
    reiniciarResumenes(AmbitoResumen::Pagina);
    disparar(registrados.AlIniciarPagina, eventos.AlIniciarPagina);
    infoPaginas.push_back({});
    y = enBanda ? 0 : doc.pagina.margenSuperior;
    limite = enBanda ? kInfinito : altoPagina - doc.pagina.margenInferior - altoPie();
    // Set here as well as after the header: the report header is placed in between, and needs it
    // to know that the page is still empty.
    inicioCuerpo = y;
    if (esta == 1 && secEncabezadoReporte >= 0) {
      // The report header comes first, above the first page's header.
      if (!colocarCuerpo(secEncabezadoReporte)) return false;
      // A report header taller than a page started the later pages, and
      // their headers, itself.
      if (paginaActual != esta) return true;
    }
    // Taken after the report header, which may have added pages and with them moved the list. The
    // range starts behind the report header's elements, so the later pass leaves those alone.
    auto& info = infoPaginas.last();
    info.yEncabezado = y;
    info.inicioEncabezado = doc.paginas.last().elementos.size();
    if (!enBanda && secEncabezadoPagina >= 0) {
      double h = 0;
      if (!colocarFija(secEncabezadoPagina, y, &h)) return false;
      y += h;
    }
    infoPaginas.last().finEncabezado = doc.paginas.last().elementos.size();
    inicioCuerpo = y;
    // Open groups that repeat their header on each page.
    if (esta > 1)
      for (int g = 0; g < gruposAbiertos; ++g)
        if (diseno.secciones[grupos[static_cast<size_t>(g)].encabezado].repetirEnCadaPagina)
          if (!colocarCuerpo(grupos[static_cast<size_t>(g)].encabezado)) return false;
    return true;
  }

  // Copies the totals of the page header and footer, control by control, in the order header then
  // footer. restaurar walks them in the same order, so a change in one must be made in the other.
  QVector<Acumulador> instantanea() const {
    QVector<Acumulador> r;
    for (int s : {secEncabezadoPagina, secPiePagina})
      if (s >= 0)
        for (const auto& e : estado[static_cast<size_t>(s)]) r.push_back(e.acumulado);
    return r;
  }
  void restaurar(const QVector<Acumulador>& a) {
    qsizetype i = 0;
    for (int s : {secEncabezadoPagina, secPiePagina})
      if (s >= 0)
        for (auto& e : estado[static_cast<size_t>(s)])
          if (i < a.size()) e.acumulado = a[i++];
  }

  bool terminarPagina() {
    // With no page open there is nothing to finish, which makes a second call harmless.
    if (!paginaAbierta) return true;
    auto& info = infoPaginas.last();
    if (!enBanda && secPiePagina >= 0) {
      info.inicioPie = doc.paginas.last().elementos.size();
      if (!colocarFija(secPiePagina, altoPagina - doc.pagina.margenInferior - altoPie())) return false;
      info.finPie = doc.paginas.last().elementos.size();
    }
    // Noted after the footer is placed, with the record and totals it was printed with, so that
    // repasarPaginas can print the same ones again.
    info.fila = vista ? *vista : QVector<QVariant>();
    info.acumulados = instantanea();
    paginaAbierta = false;
    return true;
  }

  bool nuevaPagina() { return terminarPagina() && empezarPagina(); }
  // A new page before the detail or group header of a record: the page that
  // ends shows the last record it holds; the new one starts with this one.
  bool nuevaPaginaAntesDelRegistro(int s) {
    // By now paso has already read the new record into fila, while the page that ends holds
    // records up to the one before. For the first record there is none before it, and
    // filaSiguiente is still 0.
    const bool delRegistro = !repasando && vista == &fila && filaSiguiente > 0 &&
                             (s == secDetalle || diseno.secciones[s].tipo == TipoSeccion::GroupHeader);
    const QVector<QVariant>* antes = vista;
    if (delRegistro) vista = &filaAnterior;
    const bool ok = terminarPagina();
    // Turned back before the new page starts, so that its header reads the new record, and also
    // when the footer failed.
    vista = antes;
    return ok && empezarPagina();
  }

  // Lays a body section out where the page has got to, moving it to the
  // next page when it does not fit, or splitting it when no page holds it.
  bool colocarCuerpo(int s) {
    auto& sec = diseno.secciones[s];
    seccionActual = sec.nombre;
    enlazar(s);
    formatearSeccion(sec.nombre);
    const bool esDetalle = s == secDetalle;
    if (!sec.visible) {
      // A hidden detail still counts in the totals; it just takes no room.
      if (esDetalle) acumular();
      return true;
    }
    if (!enBanda && (saltoPendiente || sec.nuevaPagina == NuevaPagina::Antes ||
                     sec.nuevaPagina == NuevaPagina::AntesYDespues)) {
      const bool habia = saltoPendiente;
      saltoPendiente = false;
      // A break this section asks for is left out when the page body is still empty, as it would
      // leave a blank page. One left over from an earlier section is carried out in any case.
      if ((habia || y > inicioCuerpo + 0.5) && !nuevaPaginaAntesDelRegistro(s)) return false;
      // The footer and header of the page change set seccionActual to their own names, so it is
      // put back.
      seccionActual = sec.nombre;
    }
    Lista lista(*this);
    auto& el = lista.l;
    double h = 0;
    if (!componer(s, el, h)) return false;
    // A group header never stands last on a page: it goes on with room for
    // a record after it.
    if (!enBanda && sec.tipo == TipoSeccion::GroupHeader && secDetalle >= 0 && y > inicioCuerpo + 0.5) {
      const double siguiente = diseno.secciones[secDetalle].visible ? diseno.secciones[secDetalle].alto : 0;
      // It moves when the header fits here but the detail after it does not, provided both fit on
      // a fresh page. With y at 13000, limite at 13600, a header of 400 and a detail of 300, the
      // header would end at 13400 and the detail at 13700, so it moves.
      if (y + h <= limite + 0.01 && y + h + siguiente > limite + 0.01 && h + siguiente <= limite - inicioCuerpo + 0.01) {
        if (!nuevaPaginaAntesDelRegistro(s)) return false;
        seccionActual = sec.nombre;
      }
    }
    if (!enBanda && y + h > limite + 0.01) {
      // What a page holds below its header: a section that fits there (or
      // one kept together) moves to the next page, a taller one is split.
      const bool cabeEnUna = h <= limite - inicioCuerpo + 0.01;
      // An empty page is not left behind: a section that does not fit even there would not fit on
      // the next one either.
      if (y > inicioCuerpo + 0.5 && (cabeEnUna || sec.mantenerJunto)) {
        if (!nuevaPaginaAntesDelRegistro(s)) return false;
        seccionActual = sec.nombre;
      }
      if (y + h > limite + 0.01) {
        // Counted before it is split, so the footers of the pages it runs over take its record in.
        if (esDetalle && !contarDetalle(s, el, h)) return false;
        if (!partir(el, h)) return false;
        if (sec.nuevaPagina == NuevaPagina::Despues || sec.nuevaPagina == NuevaPagina::AntesYDespues)
          saltoPendiente = true;
        return true;
      }
    }
    // Done after the breaks above, so the footer of the page just closed does not include this
    // record, and before placing, since the height may change with the totals.
    if (esDetalle && !contarDetalle(s, el, h)) return false;
    agregar(el, margenIzquierdo(), y);
    y += h;
    if (sec.nuevaPagina == NuevaPagina::Despues || sec.nuevaPagina == NuevaPagina::AntesYDespues) saltoPendiente = true;
    return true;
  }

  // The record of a detail about to print counts in the totals; running
  // totals in the detail itself then show it too.
  bool contarDetalle(int s, QList<ElementoPagina>& el, double& h) {
    acumular();
    bool hay = false;
    const auto& sec = diseno.secciones[s];
    for (int c = 0; c < sec.controles.size(); ++c) {
      auto& e = estado[static_cast<size_t>(s)][static_cast<size_t>(c)];
      // A total whose text was set by code for this printing keeps that text.
      if (!e.resumen || e.fijado) continue;
      e.valor = valorResumen(sec.controles[c], e);
      e.texto = formatear(e.valor, sec.controles[c].formato);
      hay = true;
    }
    if (!hay) return true;
    // componer adds to the list it is given, so the first layout is cleared before the detail is
    // laid out again with the new totals.
    el.clear();
    return componer(s, el, h);
  }

  // A section taller than what is left: its elements flow on to the next
  // pages, each moved whole to the page where it fits.
  bool partir(QList<ElementoPagina>& el, double h) {
    std::stable_sort(el.begin(), el.end(),
                     [](const ElementoPagina& a, const ElementoPagina& b) { return a.caja.top() < b.caja.top(); });
    // base is where the top of the section would lie on the current page. If an element designed
    // at 1500 moves to a new page whose body is at 1000, base becomes -500, and one designed at
    // 1740 then lands at 1240, so the distances hold.
    double base = y;
    for (ElementoPagina& e : el) {
      const double arriba = base + std::min(e.caja.top(), e.caja.bottom());
      const double alto = std::abs(e.caja.height());
      // An element already at the top of the body stays there even when it is too tall; moving it
      // on would go on opening pages.
      if (arriba + alto > limite + 0.01 && arriba > inicioCuerpo + 0.5) {
        if (!nuevaPagina()) return false;
        base = y - std::min(e.caja.top(), e.caja.bottom());
      }
      e.caja.translate(margenIzquierdo(), base);
      doc.paginas.last().elementos.push_back(std::move(e));
    }
    // What is left of the section below its last element is kept free too, measured from the base
    // of the last page.
    y = std::max(y, base + h);
    return true;
  }

  // ---- The run.
  bool comenzar() {
    error.clear();
    doc.paginas.clear();
    // The first name that is not empty wins: the document name, the caption, the design's title,
    // then the design's own name.
    doc.nombre = !q->NombreDocumento.isEmpty() ? q->NombreDocumento
                 : !q->Caption.isEmpty()       ? q->Caption
                 : !diseno.titulo.isEmpty()    ? diseno.titulo
                                               : diseno.nombre;
    infoPaginas.clear();
    paginaActual = totalPaginas = 0;
    gruposAbiertos = 0;
    saltoPendiente = paginaAbierta = false;
    ejecutado = false;
    registrados = EventosDisenos::De(diseno.nombre);
    if (enBanda) {
      altoPagina = kInfinito;  // anchoPagina: the subreport control's width
    } else {
      // The page as it is drawn: its width and height as given, whatever
      // the orientation asked of the printer.
      anchoPagina = doc.pagina.ancho;
      altoPagina = doc.pagina.alto;
    }
    if (!sql.isEmpty() && !db) {
      error = QStringLiteral("El reporte no tiene conexión con la base de datos.");
      return false;
    }
    // The query is run when it is new or there are no data yet; otherwise the records already read
    // are used again.
    if (db && !sql.isEmpty() && (origenPendiente || !rs)) {
      if (!q->Refrescar()) {
        error = QStringLiteral("No se pudieron leer los datos del reporte.");
        return false;
      }
    }
    sinOrigen = !rs;
    leerColumnas();
    // A negative record count is taken as no records.
    totalFilas = rs ? std::max(0, rs->RecordCount()) : 0;
    if (rs && totalFilas > 0) rs->MoveFirst();

    // Also empties the state of the last run, with its totals and the texts set by code for one
    // printing.
    indexar();
    grupos.clear();
    resumenes.clear();
    secEncabezadoReporte = secEncabezadoPagina = secDetalle = secPiePagina = secPieReporte = -1;
    // Footers are matched to groups from the innermost outwards: headers A, B and footers b, a
    // give B the footer b and A the footer a. A group with no footer left keeps -1.
    std::vector<int> pies;
    for (int s = 0; s < diseno.secciones.size(); ++s) {
      const auto& sec = diseno.secciones[s];
      switch (sec.tipo) {
        case TipoSeccion::ReportHeader: secEncabezadoReporte = s; break;
        case TipoSeccion::PageHeader: secEncabezadoPagina = s; break;
        case TipoSeccion::GroupHeader: grupos.push_back({s, -1, columna(sec.campoGrupo), {}}); break;
        case TipoSeccion::Detail: secDetalle = s; break;
        case TipoSeccion::GroupFooter: pies.push_back(s); break;
        case TipoSeccion::PageFooter: secPiePagina = s; break;
        case TipoSeccion::ReportFooter: secPieReporte = s; break;
      }
    }
    // Footers stand innermost first.
    for (size_t i = 0; i < pies.size() && i < grupos.size(); ++i) grupos[grupos.size() - 1 - i].pie = pies[i];
    for (int s = 0; s < diseno.secciones.size(); ++s) {
      const auto& sec = diseno.secciones[s];
      for (int c = 0; c < sec.controles.size(); ++c) {
        const auto& ctl = sec.controles[c];
        auto& e = estado[static_cast<size_t>(s)][static_cast<size_t>(c)];
        e.columna = columna(ctl.campo);
        e.columnaDistinta = columna(ctl.resumen.campoDistinto);
        e.resumen = ctl.tipo == TipoControl::TextBox && ctl.resumen.funcion != FuncionResumen::Ninguna;
        e.numeroPagina = ctl.numeroPagina;
        // Just a plain text box can become a page number by its name; one with a field, a total or
        // a page role of its own keeps that.
        if (ctl.tipo == TipoControl::TextBox && e.numeroPagina == NumeroPagina::Ninguno && !e.resumen &&
            ctl.campo.isEmpty()) {
          // The page-number fields of the standard designs.
          const QString n = clave(ctl.nombre);
          if (n == QLatin1String("fldpagina") || n == QLatin1String("lbnpdesde")) e.numeroPagina = NumeroPagina::Actual;
          if (n == QLatin1String("fldtotalpaginas") || n == QLatin1String("lbnphasta"))
            e.numeroPagina = NumeroPagina::Total;
        }
        if (e.resumen) {
          resumenes.push_back({s, c});
          e.mascaraSuma = ctl.formato;
          // The first detail field with a mask that shows the same column decides how its sum
          // rounds. Without one, the total's own format stays.
          if (secDetalle >= 0)
            for (const auto& campo : diseno.secciones[secDetalle].controles)
              if (campo.tipo == TipoControl::TextBox && campo.resumen.funcion == FuncionResumen::Ninguna &&
                  !campo.formato.isEmpty() && clave(campo.campo) == clave(ctl.campo)) {
                e.mascaraSuma = campo.formato;
                break;
              }
          if (ctl.resumen.ambito == AmbitoResumen::Grupo)
            for (size_t g = 0; g < grupos.size(); ++g)
              if (clave(diseno.secciones[grupos[g].encabezado].nombre) == clave(ctl.resumen.grupo))
                e.grupo = static_cast<int>(g);
        }
      }
    }

    fila.clear();
    filaAnterior.clear();
    // The first record is read before the start hooks, so they can already ask for its fields
    // through Campo.
    if (rs && totalFilas > 0) leerFila(fila);
    vista = &fila;
    filaSiguiente = 0;
    fase = Fase::Filas;
    disparar(registrados.AlIniciar, eventos.AlIniciar);
    // The design's code may change at the start what a group follows.
    for (auto& g : grupos) g.columna = columna(diseno.secciones[g.encabezado].campoGrupo);
    if (rs && totalFilas == 0) disparar(registrados.SinDatos, eventos.SinDatos);
    if (!empezarPagina()) return false;
    return true;
  }

  bool cerrarGrupos(int hasta) {
    // Goes from the innermost open group out to level hasta, as the footers print.
    for (int g = gruposAbiertos - 1; g >= hasta; --g) {
      const int pie = grupos[static_cast<size_t>(g)].pie;
      // Lowered before the footer is placed: if the footer breaks the page, the header of the
      // group that is ending is not repeated there.
      gruposAbiertos = g;
      if (pie >= 0 && !colocarCuerpo(pie)) return false;
    }
    gruposAbiertos = std::min(gruposAbiertos, hasta);
    return true;
  }

  bool abrirGrupos(int desde) {
    for (size_t g = static_cast<size_t>(desde); g < grupos.size(); ++g) {
      // The key and the empty totals must be ready before the header is placed, since the header
      // may show them.
      grupos[g].valor = claveGrupo(valor(grupos[g].columna));
      reiniciarResumenes(AmbitoResumen::Grupo, static_cast<int>(g));
      if (!colocarCuerpo(grupos[g].encabezado)) return false;
      // The group counts as open after its header is placed, so a page break caused by that header
      // does not print it twice.
      gruposAbiertos = static_cast<int>(g) + 1;
    }
    return true;
  }

  // One record (or the end of the report).
  bool paso() {
    // A report without a recordset goes through once, with an empty record.
    const int filas = sinOrigen ? 1 : totalFilas;
    if (filaSiguiente < filas) {
      int nivel = 0;
      if (filaSiguiente > 0) {
        // The swap keeps the record before without copying it; fila then takes the new one.
        filaAnterior.swap(fila);
        rs->MoveNext();
        leerFila(fila);
        // Starts at the number of groups, meaning that nothing changed. The outermost group whose
        // key differs sets the level, and those inside it close with it: with client and month, a
        // new month gives 1 and a new client 0, even when the month is the same.
        nivel = static_cast<int>(grupos.size());
        for (size_t g = 0; g < grupos.size(); ++g)
          if (claveGrupo(fila.value(grupos[g].columna)) != grupos[g].valor) {
            nivel = static_cast<int>(g);
            break;
          }
        if (nivel < gruposAbiertos) {
          // The footers belong to the records that end here, so they read the last of those and
          // not the one just fetched.
          vista = &filaAnterior;
          if (!cerrarGrupos(nivel)) return false;
          vista = &fila;
        }
      }
      if (!abrirGrupos(nivel)) return false;
      if (secDetalle >= 0) {
        if (!colocarCuerpo(secDetalle)) return false;
      } else {
        // Without a detail section the records are still counted, so a report of totals alone
        // works.
        acumular();
      }
      // Raised once the record is placed; until then it is the number of records before this one,
      // which nuevaPaginaAntesDelRegistro relies on.
      ++filaSiguiente;
      return true;
    }
    if (!cerrarGrupos(0)) return false;
    if (secPieReporte >= 0 && !colocarCuerpo(secPieReporte)) return false;
    if (!terminarPagina()) return false;
    if (!repasarPaginas()) return false;
    // Set before the end hooks, so they find the report finished and the page count known.
    fase = Fase::Terminada;
    ejecutado = true;
    seccionActual.clear();
    disparar(registrados.AlTerminar, eventos.AlTerminar);
    return true;
  }

  // The page count is known: each page's header and footer again, with its
  // own page number, record and page totals.
  bool repasarPaginas() {
    totalPaginas = static_cast<int>(doc.paginas.size());
    // A band has no page header or footer, and a report with neither needs no second pass.
    if (enBanda || (secEncabezadoPagina < 0 && secPiePagina < 0)) return true;
    repasando = true;
    // The pass below borrows fila, vista and paginaActual for each page, so they are kept here and
    // put back at the end, also when a page fails.
    const QVector<QVariant> guardada = fila;
    const int guardadaPagina = paginaActual;
    bool ok = true;
    for (int p = 0; p < doc.paginas.size() && ok; ++p) {
      const InfoPagina info = infoPaginas.value(p);
      paginaActual = p + 1;
      fila = info.fila;
      vista = &fila;
      // The totals are those at the end of the page, so a page header can show what its whole page
      // adds up to.
      restaurar(info.acumulados);
      auto& elementos = doc.paginas[p].elementos;
      const qsizetype finCuerpo = info.inicioPie >= 0 ? info.inicioPie : elementos.size();
      QList<ElementoPagina> encabezado, pie;
      destinoForzado = &encabezado;
      // A header or footer that gave the page no elements the first time is told apart by its
      // empty range or by the -1.
      if (secEncabezadoPagina >= 0 && info.finEncabezado > info.inicioEncabezado)
        ok = colocarFija(secEncabezadoPagina, info.yEncabezado);
      destinoForzado = &pie;
      if (ok && secPiePagina >= 0 && info.inicioPie >= 0)
        ok = colocarFija(secPiePagina, altoPagina - doc.pagina.margenInferior - altoPie());
      destinoForzado = nullptr;
      if (!ok) break;
      const qsizetype nEnc = info.finEncabezado - info.inicioEncabezado;
      const qsizetype nPie = info.inicioPie >= 0 ? elementos.size() - info.inicioPie : 0;
      if (encabezado.size() == nEnc && pie.size() == nPie) {
        // The usual case: as many elements as before, put in their places.
        for (qsizetype i = 0; i < nEnc; ++i) elementos[info.inicioEncabezado + i] = std::move(encabezado[i]);
        for (qsizetype i = 0; i < nPie; ++i) elementos[info.inicioPie + i] = std::move(pie[i]);
        continue;
      }
      // When the number of elements has changed, the page is put together again in its order: what
      // came before the header, the new header, the body, the new footer.
      QList<ElementoPagina> final;
      final.reserve(elementos.size() + encabezado.size() + pie.size());
      for (qsizetype i = 0; i < info.inicioEncabezado && i < elementos.size(); ++i)
        final.push_back(std::move(elementos[i]));
      final.append(encabezado);
      for (qsizetype i = info.finEncabezado; i < finCuerpo; ++i) final.push_back(std::move(elementos[i]));
      final.append(pie);
      doc.paginas[p].elementos = std::move(final);
    }
    paginaActual = guardadaPagina;
    fila = guardada;
    vista = &fila;
    repasando = false;
    return ok;
  }

  bool continuar(int paginas) {
    try {
      if (fase == Fase::Nueva) {
        error = QStringLiteral("El reporte no se ha comenzado.");
        return false;
      }
      while (fase == Fase::Filas) {
        if (!paso()) {
          // A run that failed halfway cannot be taken up again; it has to start over with
          // Comenzar.
          fase = Fase::Nueva;
          return false;
        }
        // The last page is still being filled and does not count: asking for 2 pages stops once
        // the third has begun. The test follows a step, so each call on a running report handles
        // at least one record.
        if (fase == Fase::Filas && doc.paginas.size() - 1 >= paginas) break;
      }
      return true;
    } catch (const std::exception& ex) {
      fase = Fase::Nueva;
      error = QStringLiteral("El reporte no se pudo preparar: %1").arg(QString::fromLocal8Bit(ex.what()));
      return false;
    }
  }
};

ReporteGrafico::ReporteGrafico(std::shared_ptr<const DisenoReporte> diseno) : d_(std::make_unique<Impl>()) {
  d_->q = this;
  // A null design gives an empty one, so the other methods need not test for it.
  d_->original = diseno ? std::move(diseno) : std::make_shared<const DisenoReporte>();
  // Changes made by code go to this copy, so the shared design stays the same for other reports.
  d_->diseno = *d_->original;
  d_->doc.pagina = d_->diseno.pagina;
  d_->doc.nombre = d_->diseno.titulo;
  NombreDocumento = d_->diseno.titulo;
  Caption = d_->diseno.titulo;
  // Done here as well as in comenzar, so that controls can be found by name before a run.
  d_->indexar();
}

ReporteGrafico::~ReporteGrafico() = default;

// Gives a null pointer when the design cannot be read, with error as the reader left it.
std::unique_ptr<ReporteGrafico> ReporteGrafico::DesdeArchivo(const QString& ruta, QString& error) {
  auto d = ArchivoDiseno::Leer(ruta, error);
  if (!d) return nullptr;
  return std::make_unique<ReporteGrafico>(std::move(d));
}

const DisenoReporte& ReporteGrafico::Diseno() const { return d_->diseno; }
QString ReporteGrafico::NombreDiseno() const { return d_->diseno.nombre; }

bool ReporteGrafico::FijarTexto(const QString& control, const QString& texto) {
  EstadoControl* e = nullptr;
  ControlReporte* c = d_->control(control, &e);
  if (!c) return false;
  switch (c->tipo) {
    case TipoControl::Label:
      // Goes into the design copy too, so a label keeps the text in later printings.
      c->texto = texto;
      e->texto = texto;
      return true;
    case TipoControl::TextBox:
    case TipoControl::Barcode:
      // A bound field or a total takes the text for this printing only.
      if (!c->campo.isEmpty() || e->resumen || e->numeroPagina != NumeroPagina::Ninguno) {
        // Before a run the text goes into the design copy; while records are printing it does not,
        // so the next printing shows the field again.
        if (d_->fase != Impl::Fase::Filas) c->texto = texto;
      } else {
        c->texto = texto;
      }
      e->texto = texto;
      e->fijado = true;
      // A barcode carries its raw value along with the picture, so the two are kept the same.
      if (c->tipo == TipoControl::Barcode) e->valor = texto;
      return true;
    default:
      return false;
  }
}

QString ReporteGrafico::Texto(const QString& control) const {
  EstadoControl* e = nullptr;
  const ControlReporte* c = d_->control(control, &e);
  if (!c) return {};
  // A page number is the page's wherever it stands: a page header may
  // read the one of the page footer.
  if (e->numeroPagina != NumeroPagina::Ninguno && !e->fijado && d_->fase != Impl::Fase::Nueva)
    return d_->textoNumeroPagina(*c, *e);
  // Until the control has been bound or set, the text is the one of the design.
  return e->enlazado || e->fijado ? e->texto : c->texto;
}

bool ReporteGrafico::FijarVisible(const QString& control, bool visible) {
  // Controls are looked up before sections, so a control hides a section of the same name.
  if (ControlReporte* c = d_->control(control)) {
    c->visible = visible;
    return true;
  }
  if (SeccionReporte* s = d_->seccion(control)) {
    s->visible = visible;
    return true;
  }
  return false;
}

bool ReporteGrafico::ExisteControl(const QString& control) const {
  return d_->control(control) != nullptr || d_->seccion(control) != nullptr;
}

namespace {

bool es(const QString& p, std::initializer_list<const char*> nombres) {
  for (const char* n : nombres)
    if (p.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Leaves d as it was when the value is not a number or not finite, so a size cannot become NaN.
bool aDoble(const QVariant& v, double& d) {
  bool ok = false;
  const double x = v.toDouble(&ok);
  if (!ok || !std::isfinite(x)) return false;
  d = x;
  return true;
}

bool aColor(const QVariant& v, QColor& c) {
  if (v.metaType().id() == QMetaType::QColor) {
    c = v.value<QColor>();
    return true;
  }
  const QColor x = QColor::fromString(v.toString());
  // An empty text is accepted and gives an invalid colour, which stands for none; another text
  // that names no colour is refused.
  if (!x.isValid() && !v.toString().isEmpty()) return false;
  c = x;
  return true;
}

}  // namespace

// Sets one property by its Spanish or English name, on a control or else on a section. False means
// that the name is unknown or the value unusable, and then nothing has changed.
bool ReporteGrafico::FijarPropiedad(const QString& control, const QString& p, const QVariant& v) {
  if (control.isEmpty()) {
    // The report's own settings (the viewer's zoom texts, its switches),
    // kept for whoever shows it.
    if (p.trimmed().isEmpty()) return false;
    d_->propiedadesReporte.insert(clave(p), v);
    return true;
  }
  EstadoControl* e = nullptr;
  if (ControlReporte* c = d_->control(control, &e)) {
    double d = 0;
    // The comma form assigns and then gives true. The && form further down assigns just when the
    // value was read and lies in range.
    if (es(p, {"Visible"})) return c->visible = v.toBool(), true;
    if (es(p, {"Texto", "Text", "Caption"})) return FijarTexto(control, v.toString());
    if (es(p, {"Campo", "DataField"})) {
      c->campo = v.toString();
      // The column is looked up at once, so a change made during a run holds from the next binding
      // on.
      e->columna = d_->columna(c->campo);
      return true;
    }
    if (es(p, {"Formato", "OutputFormat"})) return c->formato = v.toString(), true;
    if (es(p, {"Izquierda", "Left"})) return aDoble(v, d) && (c->izquierda = d, true);
    if (es(p, {"Arriba", "Top"})) return aDoble(v, d) && (c->arriba = d, true);
    if (es(p, {"Ancho", "Width"})) return aDoble(v, d) && d >= 0 && (c->ancho = d, true);
    if (es(p, {"Alto", "Height"})) return aDoble(v, d) && d >= 0 && (c->alto = d, true);
    if (es(p, {"X1"})) return aDoble(v, d) && (c->x1 = d, true);
    if (es(p, {"Y1"})) return aDoble(v, d) && (c->y1 = d, true);
    if (es(p, {"X2"})) return aDoble(v, d) && (c->x2 = d, true);
    if (es(p, {"Y2"})) return aDoble(v, d) && (c->y2 = d, true);
    if (es(p, {"PuedeCrecer", "CanGrow"})) return c->puedeCrecer = v.toBool(), true;
    if (es(p, {"PuedeEncoger", "CanShrink"})) return c->puedeEncoger = v.toBool(), true;
    if (es(p, {"Fuente", "FontName"})) return c->estilo.familia = v.toString(), true;
    if (es(p, {"Puntos", "FontSize"})) return aDoble(v, d) && d > 0 && (c->estilo.puntos = d, true);
    if (es(p, {"Negrita", "FontBold"})) return c->estilo.negrita = v.toBool(), true;
    if (es(p, {"Cursiva", "FontItalic"})) return c->estilo.cursiva = v.toBool(), true;
    if (es(p, {"Subrayado", "FontUnderline"})) return c->estilo.subrayado = v.toBool(), true;
    if (es(p, {"Color", "ForeColor"})) return aColor(v, c->estilo.color);
    if (es(p, {"Fondo", "BackColor"})) return aColor(v, c->estilo.fondo);
    if (es(p, {"Alineacion", "Alignment"})) {
      bool ok = false;
      const int a = v.toInt(&ok);
      return ok && (c->estilo.alineacion = a, true);
    }
    if (es(p, {"Ajustar", "WordWrap"})) return c->estilo.ajustar = v.toBool(), true;
    if (es(p, {"Grosor", "LineWeight"})) return aDoble(v, d) && d >= 0 && (c->grosor = d, true);
    if (es(p, {"ColorLinea", "LineColor"})) return aColor(v, c->colorLinea);
    if (es(p, {"Relleno"})) return aColor(v, c->relleno);
    if (es(p, {"Simbologia", "Style"})) {
      bool ok = false;
      const int s = v.toInt(&ok);
      return ok && (c->simbologia = s, true);
    }
    if (es(p, {"Estirar"})) return c->estirar = v.toBool(), true;
    if (es(p, {"Imagen", "Picture"})) {
      if (v.metaType().id() == QMetaType::QImage) {
        // The design keeps pictures as file bytes, which componer decodes, so an image object is
        // turned into a PNG first.
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        v.value<QImage>().save(&buf, "PNG");
        c->imagen = b;
        return true;
      }
      if (v.metaType().id() == QMetaType::QByteArray) return c->imagen = v.toByteArray(), true;
      return false;
    }
    if (es(p, {"Archivo", "PictureFile"})) {
      QFile f(v.toString());
      if (!f.open(QIODevice::ReadOnly)) return false;
      // At most the size limit of a design is read, and the bytes are kept only if they decode as
      // an image.
      const QByteArray b = f.read(ArchivoDiseno::kTamanoMaximo);
      if (QImage::fromData(b).isNull()) return false;
      c->imagen = b;
      return true;
    }
    return false;
  }
  if (SeccionReporte* s = d_->seccion(control)) {
    double d = 0;
    if (es(p, {"Visible"})) return s->visible = v.toBool(), true;
    if (es(p, {"Alto", "Height"})) return aDoble(v, d) && d >= 0 && (s->alto = d, true);
    // comenzar looks up the group columns right after the start hooks, so a change made later in
    // the run does not reach the groups until the next one.
    if (es(p, {"CampoGrupo", "DataField"})) return s->campoGrupo = v.toString(), true;
    if (es(p, {"MantenerJunto", "KeepTogether"})) return s->mantenerJunto = v.toBool(), true;
    if (es(p, {"RepetirEnCadaPagina", "Repeat"})) return s->repetirEnCadaPagina = v.toBool(), true;
    if (es(p, {"NuevaPagina", "NewPage"})) {
      bool ok = false;
      const int n = v.toInt(&ok);
      // The number is cast to the enum, so one outside 0 to 3 is refused first.
      if (!ok || n < 0 || n > 3) return false;
      s->nuevaPagina = static_cast<NuevaPagina>(n);
      return true;
    }
    if (es(p, {"Fondo", "BackColor"})) return aColor(v, s->fondo);
    return false;
  }
  return false;
}

QVariant ReporteGrafico::Propiedad(const QString& control, const QString& p) const {
  if (control.isEmpty()) return d_->propiedadesReporte.value(clave(p));
  EstadoControl* e = nullptr;
  if (const ControlReporte* c = d_->control(control, &e)) {
    if (es(p, {"Visible"})) return c->visible;
    if (es(p, {"Texto", "Text", "Caption"})) return Texto(control);
    if (es(p, {"Campo", "DataField"})) return c->campo;
    if (es(p, {"Formato", "OutputFormat"})) return c->formato;
    if (es(p, {"Izquierda", "Left"})) return c->izquierda;
    if (es(p, {"Arriba", "Top"})) return c->arriba;
    if (es(p, {"Ancho", "Width"})) return c->ancho;
    if (es(p, {"Alto", "Height"})) return c->alto;
    if (es(p, {"X1"})) return c->x1;
    if (es(p, {"Y1"})) return c->y1;
    if (es(p, {"X2"})) return c->x2;
    if (es(p, {"Y2"})) return c->y2;
    if (es(p, {"PuedeCrecer", "CanGrow"})) return c->puedeCrecer;
    if (es(p, {"PuedeEncoger", "CanShrink"})) return c->puedeEncoger;
    if (es(p, {"Fuente", "FontName"})) return c->estilo.familia;
    if (es(p, {"Puntos", "FontSize"})) return c->estilo.puntos;
    if (es(p, {"Negrita", "FontBold"})) return c->estilo.negrita;
    if (es(p, {"Ajustar", "WordWrap"})) return c->estilo.ajustar;
    // The raw value from the last binding, not the text formatted for the page.
    if (es(p, {"Valor", "Value"})) return e->valor;
    if (es(p, {"Imagen", "Picture"})) return c->imagen;
    return {};
  }
  if (const SeccionReporte* s = d_->seccion(control)) {
    if (es(p, {"Visible"})) return s->visible;
    if (es(p, {"Alto", "Height"})) return s->alto;
    if (es(p, {"CampoGrupo", "DataField"})) return s->campoGrupo;
    if (es(p, {"NuevaPagina", "NewPage"})) return static_cast<int>(s->nuevaPagina);
    return {};
  }
  return {};
}

// The connection is kept as a plain pointer and not owned, so it must live as long as the report
// may read from it.
void ReporteGrafico::FijarConexion(clsDB* db) { d_->db = db; }

// Nothing is read yet: the query runs at the next Comenzar or Refrescar.
void ReporteGrafico::FijarOrigen(const QString& sql, const QVariantList& valores) {
  d_->sql = sql;
  d_->valores = valores;
  d_->origenPendiente = true;
}

bool ReporteGrafico::Refrescar() {
  if (!d_->db || d_->sql.isEmpty()) return false;
  // The query is opened into a new recordset, so when it fails the earlier data stay in place.
  auto rs = std::make_shared<clsRecordset>();
  if (!d_->db->AbrirRsParam(*rs, d_->sql, d_->valores)) return false;
  d_->rs = std::move(rs);
  d_->origenPendiente = false;
  d_->leerColumnas();
  return true;
}

void ReporteGrafico::FijarDatos(std::shared_ptr<clsRecordset> rs) {
  d_->rs = std::move(rs);
  d_->origenPendiente = false;
  // Data handed over directly replace the query; clearing it keeps comenzar from asking for a
  // connection or reading over them.
  d_->sql.clear();
  d_->leerColumnas();
}

clsRecordset* ReporteGrafico::Datos() const { return d_->rs.get(); }

QVariant ReporteGrafico::Campo(const QString& nombre) const {
  const int c = d_->columna(nombre);
  if (c < 0) return {};
  // During a run this is the record being printed, which in a closing group's footer is the one
  // before the recordset's current record. Outside a run the recordset itself is asked.
  if (d_->fase == Impl::Fase::Filas && d_->vista) return d_->valor(c);
  if (d_->rs && !d_->rs->Eof() && !d_->rs->Bof()) return d_->rs->Valor(c);
  return {};
}

// A null pointer takes the subreport away again. A report is not accepted as its own subreport;
// longer circles are stopped by the depth limit in componer.
bool ReporteGrafico::FijarSubreporte(const QString& control, std::shared_ptr<ReporteGrafico> subreporte) {
  const ControlReporte* c = d_->control(control);
  if (!c || c->tipo != TipoControl::SubReport || subreporte.get() == this) return false;
  if (subreporte)
    d_->subreportes.insert(clave(control), std::move(subreporte));
  else
    d_->subreportes.remove(clave(control));
  return true;
}

// Series given here take the place of the chart's own columns, even when the list is empty.
bool ReporteGrafico::FijarSeriesGrafico(const QString& control, const QList<SerieGrafico>& series) {
  const ControlReporte* c = d_->control(control);
  if (!c || c->tipo != TipoControl::Chart) return false;
  d_->seriesGrafico.insert(clave(control), series);
  return true;
}

EventosReporte& ReporteGrafico::Eventos() { return d_->eventos; }
// Gives the settings themselves. The page's width and height are taken over at the start of a run,
// so a change to them belongs before Comenzar or takes effect at the next one.
ConfiguracionPagina& ReporteGrafico::Pagina() { return d_->doc.pagina; }
const ConfiguracionPagina& ReporteGrafico::Pagina() const { return d_->doc.pagina; }

bool ReporteGrafico::Comenzar(QString& error) {
  try {
    if (!d_->comenzar()) {
      // Back to the starting phase, so that Continuar refuses to go on with a run that was not
      // prepared.
      d_->fase = Impl::Fase::Nueva;
      error = d_->error;
      return false;
    }
  } catch (const std::exception& ex) {
    d_->fase = Impl::Fase::Nueva;
    error = QStringLiteral("El reporte no se pudo preparar: %1").arg(QString::fromLocal8Bit(ex.what()));
    return false;
  }
  error.clear();
  return true;
}

bool ReporteGrafico::Continuar(int paginas, QString& error) {
  if (!d_->continuar(paginas)) {
    error = d_->error;
    return false;
  }
  error.clear();
  return true;
}

bool ReporteGrafico::Ejecutar(QString& error) {
  // The page limit is the largest int, so the run goes on to its end.
  return Comenzar(error) && Continuar(std::numeric_limits<int>::max(), error);
}

bool ReporteGrafico::Terminado() const { return d_->fase == Impl::Fase::Terminada; }
int ReporteGrafico::PaginasCompletas() const {
  const int n = static_cast<int>(d_->doc.paginas.size());
  // Until the report ends, its last page may still change and is left out.
  return Terminado() ? n : std::max(0, n - 1);
}
QString ReporteGrafico::SeccionActual() const { return d_->seccionActual; }
bool ReporteGrafico::Ejecutado() const { return d_->ejecutado; }
const DocumentoReporte& ReporteGrafico::Documento() const { return d_->doc; }
int ReporteGrafico::PaginaActual() const { return d_->paginaActual; }
// Stays at zero until the last page is closed and the pages are counted.
int ReporteGrafico::TotalPaginas() const { return d_->totalPaginas; }
