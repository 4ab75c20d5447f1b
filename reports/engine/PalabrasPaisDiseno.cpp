#include "PalabrasPaisDiseno.h"

#include <QFontMetricsF>
#include <algorithm>
#include <tuple>
#include <vector>
#include <QRegularExpression>

#include "IInfoFiscalCliente.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "SeccionesPlantilla.h"
#include "companias/CorrelativosSede.h"
#include "companias/FormatoNumeroDocumento.h"
#include "companias/ImpuestosPais.h"
#include "companias/PaisesCompania.h"
#include "companias/TextosPais.h"
#include "componente/DibujoDocumento.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"

namespace {

const QString kRIF = QStringLiteral("RIF");
const QString kIVA = QStringLiteral("IVA");

// The caption of a customer's id on the printed documents.
bool esEtiquetaPersona(const QString& t) {
  static const QRegularExpression e(QStringLiteral("^\\s*RIF\\s*/\\s*C\\.?\\s*I\\.?\\s*:?\\s*$"),
                                    QRegularExpression::CaseInsensitiveOption);
  return e.match(t).hasMatch();
}

// The columns that print a sale's or a purchase's document number (a
// supplier's NCF too).
bool muestraNumeroDocumento(const QString& campo) {
  static const QStringList kCampos{QStringLiteral("cpoNUMEROFACTURA"),         QStringLiteral("cpoNUMEROND"),
                                   QStringLiteral("cpoNUMERONC"),              QStringLiteral("cpoNUMEROFACTURAAFECTADA"),
                                   QStringLiteral("cpoDOCUMENTO"),             QStringLiteral("cpoDOCUMENTO_TEXTO"),
                                   QStringLiteral("cpoDOCFACTURANUMERO"),      QStringLiteral("cpoNUMEROCONTROL")};
  return kCampos.contains(campo, Qt::CaseInsensitive);
}

// The widest word of a caption in the box's own letters: a caption wraps
// between words, so that word is what must fit the box's width.
QString palabraMasAncha(const ControlReporte& c, const QString& t) {
  const QFontMetricsF m(DibujoDocumento::FuenteEnTwips(c.estilo), DibujoDocumento::DispositivoTwips());
  QString r;
  qreal ancho = -1;
  for (const QString& w : t.split(u' ', Qt::SkipEmptyParts)) {
    const qreal a = m.horizontalAdvance(w);
    if (a > ancho) ancho = a, r = w;
  }
  return r;
}

// The lines of the return that only Venezuela's form has (always 0 here).
bool lineaVenezolana(const QString& campo) {
  static const QStringList kCampos{QStringLiteral("cpoReintegroSolicitadoSoloExportadores21"),
                                   QStringLiteral("cpoReintegroSolicitadoServiciosAEntesExonesados81"),
                                   QStringLiteral("cpoCertificadosDebitosExonerados")};
  return kCampos.contains(campo, Qt::CaseInsensitive);
}
// The columns of a book that only Venezuela's documents fill.
bool columnaVenezolana(const QString& campo) {
  return campo.compare(QLatin1String("cpoNUMEROCONTROL"), Qt::CaseInsensitive) == 0 ||
         campo.compare(QLatin1String("cpoTIPOTRANSACCION"), Qt::CaseInsensitive) == 0;
}

// A word in the case of the text it replaces.
QString enCaso(const QString& hallado, const QString& nuevo) {
  if (hallado == hallado.toUpper()) return nuevo.toUpper();
  if (hallado.front().isLower()) return nuevo.toLower();
  return nuevo;
}

// The session's company withholds VAT from its suppliers, when it is of
// the country `pais`: the suppliers card asks the fiscal classification of
// that company's suppliers.
bool retieneIVAEn(const QString& pais) {
  const auto compania = RegistroServicios::obtener<ServiciosCompania>();
  return compania && compania->RetieneIVAAProveedores() &&
         compania->DatosCompania().idPais.compare(pais, Qt::CaseInsensitive) == 0;
}

bool nombraReporteZ(const QString& t) {
  static const QRegularExpression e(QStringLiteral("\\bREPORTE\\s+Z\\b"), QRegularExpression::CaseInsensitiveOption);
  return e.match(t).hasMatch();
}

}  // namespace

namespace {

// The template's text outside its tags ("<ct cpoCLIENTE_RIF 40>" names a
// column, never a word to print), the person's id caption replaced.
QByteArray traducirTextoPlantilla(const QByteArray& seccion, const QString& persona) {
  static const QRegularExpression etiqueta(QStringLiteral("\\bRIF\\s*/\\s*C\\.?\\s*I\\.?\\s*:"));
  // Byte for byte: the template keeps the code page it was written in.
  const QString t = QString::fromLatin1(seccion);
  QString r;
  r.reserve(t.size());
  qsizetype i = 0;
  while (i < t.size()) {
    const qsizetype abre = t.indexOf(u'<', i);
    QString texto = t.mid(i, abre < 0 ? -1 : abre - i);
    for (qsizetype desde = 0;;) {
      const QRegularExpressionMatch m = etiqueta.match(texto, desde);
      if (!m.hasMatch()) break;
      QString nuevo = persona + u':';
      if (nuevo.size() < m.capturedLength()) nuevo += QString(m.capturedLength() - nuevo.size(), u' ');
      texto.replace(m.capturedStart(), m.capturedLength(), nuevo);
      desde = m.capturedStart() + nuevo.size();
    }
    r += texto;
    if (abre < 0) break;
    const qsizetype cierra = t.indexOf(u'>', abre);
    r += t.mid(abre, cierra < 0 ? -1 : cierra - abre + 1);
    if (cierra < 0) break;
    i = cierra + 1;
  }
  return r.toLatin1();
}

}  // namespace

void PalabrasPaisDiseno::Aplicar(SeccionesPlantilla& plantilla, const Palabras& p) {
  if (p.identificacion.isEmpty() || p.identificacion.compare(kRIF, Qt::CaseInsensitive) == 0) return;
  // A ticket's columns are few: the caption without the spaces a page's
  // label has ("RNC/CI", "NIT/CC").
  QString persona = p.identificacionPersona;
  persona.remove(u' ');
  if (persona.isEmpty()) persona = p.identificacion;
  for (QByteArray* s : {&plantilla.EncabezadoInforme, &plantilla.EncabezadoPagina, &plantilla.Detalle,
                        &plantilla.PiePagina, &plantilla.PieInforme})
    *s = traducirTextoPlantilla(*s, persona);
}

double PalabrasPaisDiseno::PuntosQueCaben(const ControlReporte& c, const QString& texto) {
  // In half points, from the box's own letters down.
  EstiloTexto e = c.estilo;
  while (e.puntos > kPuntosMinimos) {
    const QFontMetricsF m(DibujoDocumento::FuenteEnTwips(e), DibujoDocumento::DispositivoTwips());
    if (m.horizontalAdvance(texto) <= c.ancho) break;
    e.puntos = std::max(kPuntosMinimos, e.puntos - 0.5);
  }
  return e.puntos;
}

PalabrasPaisDiseno::Palabras PalabrasPaisDiseno::DePais(const QString& pais) {
  const QString p = pais.trimmed().isEmpty() ? TextosPais::PaisCompania() : pais;
  Palabras r;
  r.identificacion = TextosPais::NombreIdentificacion(p);
  r.identificacionPersona = PaisesCompania::EtiquetaIdentificacionFiscal(p);
  r.siglas = ImpuestosPais::SiglasFilas(p);
  if (!ImpuestosPais::PalabrasVenezolanas(p)) r.tasa = ImpuestosPais::PalabraTasa(p);
  const std::unique_ptr<IInfoFiscalCliente> identidad = TextosPais::Identidad(p);
  // Without an identity nothing is known of the country: its designs stay.
  r.reporteZ = !identidad || !identidad->TituloReporteZ().isEmpty();
  const QString serieNCF = QStringLiteral("B01");
  if (FormatoNumeroDocumento::Digitos(serieNCF, p) > FormatoNumeroDocumento::kDigitos)
    r.numeroMasLargo = FormatoNumeroDocumento::Texto(serieNCF, 0, p);
  r.formasVenezolanas = ImpuestosPais::PalabrasVenezolanas(p);
  r.numeroControlProveedor = CorrelativosSede::NombreNumeroComprobante(p);
  r.clasificacionProveedor = r.formasVenezolanas || retieneIVAEn(p);
  if (!r.formasVenezolanas) {
    const auto clases = ImpuestosPais::Clases(p);
    for (size_t i = 0; i < r.clases.size(); ++i) r.clases[i] = clases[i].nombre.toLower();
  }
  return r;
}

QString PalabrasPaisDiseno::Traducir(const QString& texto, const Palabras& p) {
  if (p.identificacion.compare(kRIF, Qt::CaseInsensitive) != 0 && esEtiquetaPersona(texto)) {
    const bool dosPuntos = texto.trimmed().endsWith(u':');
    return p.identificacionPersona + (dosPuntos ? QStringLiteral(":") : QString());
  }
  QString t = texto;
  if (!p.identificacion.isEmpty() && p.identificacion != kRIF) {
    static const QRegularExpression rif(QStringLiteral("\\bRIF\\b"));
    t.replace(rif, p.identificacion);
  }
  if (!p.siglas.isEmpty() && p.siglas != kIVA) {
    static const QRegularExpression iva(QStringLiteral("(\\bI\\.V\\.A\\.|\\bIVA\\b)"));
    t.replace(iva, p.siglas);
  }
  if (!p.formasVenezolanas) {
    // The article of Venezuela's income-tax regulation names no law here.
    static const QRegularExpression articulo(QStringLiteral("\\s*\\(Art\\.\\s*\\d+\\s+Reg\\.\\s*I\\.S\\.L\\.R\\.\\)"));
    t.remove(articulo);
  }
  if (!p.clases[0].isEmpty()) {
    // A class by its own name, the longest of the designs' names first.
    static const QRegularExpression clase(
        QStringLiteral("\\bal[iíÍ]cuota\\s+(general\\s+m[aáÁ]s\\s+adicional|reducida|general)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (qsizetype desde = 0;;) {
      const QRegularExpressionMatch m = clase.match(t, desde);
      if (!m.hasMatch()) break;
      const QString cual = m.captured(1).toLower();
      const size_t i = cual.startsWith(u'r') ? 1 : cual.contains(u'd') ? 2 : 0;
      const QString nuevo = enCaso(m.captured(0), p.clases[i]);
      t.replace(m.capturedStart(0), m.capturedLength(0), nuevo);
      desde = m.capturedStart(0) + nuevo.size();
    }
  }
  if (!p.tasa.isEmpty()) {
    // In the case the caption has it: "% ALÍC." reads "% TARIFA", and a
    // sentence's "gravadas por alícuota general" reads "por tarifa general".
    static const QRegularExpression alicuota(QStringLiteral("\\b(al[iíÍ]cuota|al[iíÍ]c\\.)"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (qsizetype desde = 0;;) {
      const QRegularExpressionMatch m = alicuota.match(t, desde);
      if (!m.hasMatch()) break;
      const QString nuevo = enCaso(m.captured(1), p.tasa);
      t.replace(m.capturedStart(1), m.capturedLength(1), nuevo);
      desde = m.capturedStart(1) + nuevo.size();
    }
  }
  return t;
}

void PalabrasPaisDiseno::Aplicar(ReporteGrafico& r, const Palabras& p) {
  if (!p.formasVenezolanas) QuitarLoAjeno(r, p);
  // The design as it stands now, copied: a report that already has a design
  // of its own changes it in place as each caption is written, and what is
  // compared below is the caption as the design had it.
  const QList<SeccionReporte> secciones = r.Diseno().secciones;
  for (const SeccionReporte& s : secciones) {
    for (const ControlReporte& c : s.controles) {
      if (c.tipo == TipoControl::Label) {
        if (!p.reporteZ && nombraReporteZ(c.texto)) {
          r.FijarVisible(c.nombre, false);
          continue;
        }
        // Only the design's own caption: a text the run put there (a
        // company's name, the filters) is the user's, whatever its words.
        if (r.Texto(c.nombre) != c.texto) continue;
        const QString traducido = Traducir(c.texto, p);
        if (traducido == c.texto) continue;
        r.FijarTexto(c.nombre, traducido);
        // A longer word ("% ALÍC." reading "% TARIFA") may not fit the
        // column the design's fitted: it gets smaller letters, not clipped.
        const double puntos = PuntosQueCaben(c, palabraMasAncha(c, traducido));
        if (puntos < c.estilo.puntos && PuntosQueCaben(c, palabraMasAncha(c, c.texto)) >= c.estilo.puntos)
          r.FijarPropiedad(c.nombre, QStringLiteral("Puntos"), puntos);
      } else if (!p.reporteZ && c.tipo == TipoControl::TextBox &&
                 c.campo.compare(QLatin1String("cpoZ"), Qt::CaseInsensitive) == 0) {
        r.FijarVisible(c.nombre, false);
      } else if (!p.numeroMasLargo.isEmpty() && c.tipo == TipoControl::TextBox && muestraNumeroDocumento(c.campo)) {
        const double puntos = PuntosQueCaben(c, p.numeroMasLargo);
        if (puntos < c.estilo.puntos) r.FijarPropiedad(c.nombre, QStringLiteral("Puntos"), puntos);
      }
    }
  }
}

void PalabrasPaisDiseno::QuitarLoAjeno(ReporteGrafico& r, const Palabras& p) {
  // What goes and what moves is read first, then written: a write may give
  // the report a design of its own.
  std::vector<QString> ocultos;
  // A design that lists suppliers' documents keeps their control number
  // where the country names it (a Dominican supplier's NCF), under that name.
  bool deProveedores = false;
  for (const SeccionReporte& s : r.Diseno().secciones)
    for (const ControlReporte& c : s.controles)
      if (c.tipo == TipoControl::TextBox && c.campo.compare(QLatin1String("cpoPROVEEDORRIF"), Qt::CaseInsensitive) == 0)
        deProveedores = true;
  const bool conControlProveedor = deProveedores && !p.numeroControlProveedor.isEmpty();
  std::vector<QString> rotulosControl;
  std::vector<std::tuple<QString, QString, double>> movidos;
  for (const SeccionReporte& s : r.Diseno().secciones) {
    // The rows of the return that go, top to bottom: each takes its label
    // (named after its field) and the lines below it come up in its place.
    std::vector<std::pair<double, double>> filas;
    for (const ControlReporte& c : s.controles) {
      if (c.tipo != TipoControl::TextBox) continue;
      if (conControlProveedor && c.campo.compare(QLatin1String("cpoNUMEROCONTROL"), Qt::CaseInsensitive) == 0) {
        rotulosControl.push_back(QStringLiteral("lbl") + c.campo);
      } else if (columnaVenezolana(c.campo) ||
                 (!p.clasificacionProveedor &&
                  c.campo.compare(QLatin1String("cpoTIPOFISCALPROVEEDOR"), Qt::CaseInsensitive) == 0)) {
        // The column and its heading ("N° CONTROL", "TIPO TRANS."), its
        // totals with it.
        ocultos.push_back(c.nombre);
        ocultos.push_back(QStringLiteral("lbl") + c.campo);
      } else if (lineaVenezolana(c.campo) && c.visible) {
        // Once: a design given the country's words again keeps its lines.
        ocultos.push_back(c.nombre);
        ocultos.push_back(QStringLiteral("lbl") + c.campo);
        filas.emplace_back(c.arriba, c.alto);
      }
    }
    if (filas.empty()) continue;
    const auto arriba = [](const ControlReporte& c) { return c.tipo == TipoControl::Line ? std::min(c.y1, c.y2) : c.arriba; };
    for (const ControlReporte& c : s.controles) {
      double sube = 0;
      for (const auto& [y, alto] : filas)
        if (arriba(c) > y) sube += alto;
      if (sube <= 0) continue;
      if (c.tipo == TipoControl::Line) {
        movidos.emplace_back(c.nombre, QStringLiteral("Y1"), c.y1 - sube);
        movidos.emplace_back(c.nombre, QStringLiteral("Y2"), c.y2 - sube);
      } else {
        movidos.emplace_back(c.nombre, QStringLiteral("Arriba"), c.arriba - sube);
      }
    }
  }
  for (const QString& n : ocultos) r.FijarVisible(n, false);
  for (const QString& n : rotulosControl) r.FijarTexto(n, p.numeroControlProveedor);
  for (const auto& [n, propiedad, valor] : movidos) r.FijarPropiedad(n, propiedad, valor);
}
