/*
 * Prints the cheque at the head of a voucher. Registrar hooks two handlers per design; AlIniciar
 * clears a flag kept on the report, and AlFormatear fills the cheque on the page header until one
 * fill succeeds. LlenarCheque reads the current record, places the fields from the layout, then
 * writes the texts, splitting the amount in words by its printed width. The run's state lives in
 * the report itself, so the handlers keep none between calls.
 */
#include "ImpresionCheque.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>

#include "DisposicionCheque.h"
#include "TextosCheque.h"
#include "clsRecordset.h"
#include "componente/DibujoDocumento.h"
#include "componente/EventosDisenos.h"
#include "componente/ReporteGrafico.h"
#include "engine/EstadoReportes.h"

namespace {

// The cheque's fields in the order of the layout's field numbers.
const char* const kControles[DisposicionCheque::kCampos] = {"fchkMontoNumero", "fchkBeneficiario", "fchkMontoLetras",
                                                            "fchkMontoLetras2", "fchkFecha", "fchkNoEndosable"};

// The report's own flag: the cheque is filled once a run, from its first
// record, however often the page header is laid out.
const QString kLleno = QStringLiteral("cheque.lleno");

QString S(const char* t) { return QString::fromLatin1(t); }

// Font metrics need a QGuiApplication; under a plain QCoreApplication, or with no application, the
// cast gives null and the measures below are estimated.
bool hayFuentes() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

EstiloTexto estilo(const QString& fuente, double puntos) {
  EstiloTexto e;
  e.familia = fuente;
  e.puntos = puntos;
  return e;
}

// Null when the report library has no current state; the fill then goes on without a database.
clsDB* baseDeReportes() {
  const std::shared_ptr<EstadoReportes> estado = EstadoReportes::Actual();
  return estado ? estado->clsDB() : nullptr;
}

// The height comes from the sample text "ABC", so it depends on the font and not on what the field
// will hold.
void aplicarCampo(ReporteGrafico& r, const DisposicionCheque::Campo& campo, const QString& control) {
  r.FijarPropiedad(control, S("Top"), campo.y);
  r.FijarPropiedad(control, S("Left"), campo.x + ImpresionCheque::kDesplazamiento);
  r.FijarPropiedad(control, S("FontName"), campo.fuente);
  r.FijarPropiedad(control, S("FontSize"), campo.puntos);
  r.FijarPropiedad(control, S("Width"), campo.ancho);
  r.FijarPropiedad(control, S("Height"), ImpresionCheque::AltoTexto(S("ABC"), campo.fuente, campo.puntos));
  // One line: what passes the width (the asterisks above all) is cut.
  r.FijarPropiedad(control, S("WordWrap"), false);
}

}  // namespace

QString ImpresionCheque::NombreDiseno(Formato formato) {
  return formato == Formato::Basico ? S("arpt1BancosComprobanteCheque") : S("arpt1BancosComprobanteChequeRetenciones");
}

void ImpresionCheque::Registrar() {
  for (Formato f : {Formato::Basico, Formato::Detallado}) {
    EventosReporte e;
    e.AlIniciar = [](ReporteGrafico& r) { AlIniciar(r); };
    // f is captured by value because the loop variable is gone when the hook runs; the database is
    // looked up at each call, not at registration.
    e.AlFormatear = [f](ReporteGrafico& r, const QString& seccion) { AlFormatear(r, seccion, f, baseDeReportes()); };
    EventosDisenos::Agregar(NombreDiseno(f), std::move(e));
  }
}

void ImpresionCheque::AlIniciar(ReporteGrafico& r) { r.FijarPropiedad(QString(), kLleno, false); }

void ImpresionCheque::AlFormatear(ReporteGrafico& r, const QString& seccion, Formato formato, clsDB* db) {
  if (seccion.compare(S("Detail"), Qt::CaseInsensitive) == 0) {
    // The beneficiary's copy repeats the voucher's title and company.
    r.FijarTexto(S("Label24"), r.Texto(S("lblTitulo")));
    r.FijarTexto(S("Label23"), r.Texto(S("lblCompania")));
    return;
  }
  if (seccion.compare(S("PageHeader"), Qt::CaseInsensitive) != 0) return;
  if (r.Propiedad(QString(), kLleno).toBool()) return;
  // The flag is set only after a fill that worked, so a page header met without a record leaves
  // the next one free to try again.
  if (LlenarCheque(r, formato, db)) r.FijarPropiedad(QString(), kLleno, true);
}

bool ImpresionCheque::LlenarCheque(ReporteGrafico& r, Formato formato, clsDB* db) {
  const clsRecordset* rs = r.Datos();
  if (!rs || !rs->EstaAbierto() || rs->Eof()) return false;
  const Monto monto = TextosCheque::MontoCheque(clsRecordset::MontoDe(r.Campo(S("cpoMonto"))));
  const QDate fecha = clsRecordset::FechaHoraSinZonaDe(r.Campo(S("cpoFECHALIBERACION"))).date();
  const QString banco = clsRecordset::TextoDe(r.Campo(S("cpoBanco")));

  // Placement comes before the texts: the split below reads the font and width back from
  // fchkMontoLetras, which this loop has just set.
  for (int i = 0; i < DisposicionCheque::kCampos; ++i)
    aplicarCampo(r, DisposicionCheque::Leer(db, banco, i), S(kControles[i]));

  r.FijarTexto(S("fchkBeneficiario"), clsRecordset::TextoDe(r.Campo(S("cpoBeneficiario"))));
  r.FijarTexto(S("fchkMontoNumero"), TextosCheque::EnNumeros(monto));
  const QString letras = TextosCheque::EnLetras(monto);
  if (formato == Formato::Basico) {
    r.FijarTexto(S("tMonto"), letras);
    r.FijarTexto(S("tMonto2"), letras);
  }
  // Split in the font the first line prints in, against its width.
  const QString fuente = r.Propiedad(S("fchkMontoLetras"), S("FontName")).toString();
  const double puntos = r.Propiedad(S("fchkMontoLetras"), S("FontSize")).toDouble();
  const double ancho = r.Propiedad(S("fchkMontoLetras"), S("Width")).toDouble();
  const TextosCheque::Lineas lineas = TextosCheque::Partir(
      letras, ancho, [&](const QString& t) { return AnchoTexto(t, fuente, puntos); });
  r.FijarTexto(S("fchkMontoLetras"), TextosCheque::ConAsteriscos(lineas.primera));
  r.FijarTexto(S("fchkMontoLetras2"), TextosCheque::ConAsteriscos(lineas.segunda));
  r.FijarTexto(S("fchkFecha"), TextosCheque::LugarYFecha(DisposicionCheque::Ciudad(db), fecha));
  r.FijarTexto(S("fchkNoEndosable"), S("NO ENDOSABLE"));

  if (formato == Formato::Detallado) {
    r.FijarTexto(S("fchkMontoNumero2"), r.Texto(S("fchkMontoNumero")));
    r.FijarTexto(S("fchkBeneficiario2"), r.Texto(S("fchkBeneficiario")));
    r.FijarTexto(S("fchkFecha2"), r.Texto(S("fchkFecha")));
    // These copies take the split lines as they are, without the asterisks of the first two.
    r.FijarTexto(S("fchkMontoLetras3"), lineas.primera);
    r.FijarTexto(S("fchkMontoLetras4"), lineas.segunda);
  }
  return true;
}

double ImpresionCheque::AnchoTexto(const QString& texto, const QString& fuente, double puntos) {
  // Estimate of half the font size per character: 10 points are 200 twips, so 100 each, and 8
  // characters give 800. The floor of 1 keeps a zero font size from giving a text no width.
  if (!hayFuentes()) return texto.size() * std::max(1.0, puntos * 20 * 0.5);
  const QFontMetricsF fm(DibujoDocumento::FuenteEnTwips(estilo(fuente, puntos)), DibujoDocumento::DispositivoTwips());
  return fm.horizontalAdvance(texto);
}

double ImpresionCheque::AltoTexto(const QString& texto, const QString& fuente, double puntos) {
  // Estimate of 1.2 times the font size: 10 points give 200 * 1.2 = 240 twips.
  if (!hayFuentes()) return std::ceil(puntos * 20 * 1.2);
  const QFontMetricsF fm(DibujoDocumento::FuenteEnTwips(estilo(fuente, puntos)), DibujoDocumento::DispositivoTwips());
  // The taller of the font's line and the text's own box, rounded up so that no fraction is cut.
  return std::ceil(std::max(fm.height(), fm.boundingRect(texto).height()));
}
