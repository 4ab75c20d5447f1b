/*
 * Runs label printing as jobs over one clsEtiquetas engine. Motor() begins a job on first need and
 * gives the same engine to later calls; Terminar() ends it. The usual path is the print dialog,
 * then completing fields and queueing labels, then IniciarImpresion, which prints the queue and
 * closes the job. When no engine can be had, the configuration, dialog, single-item and preview
 * calls fall back to the base class, while the others do nothing or return false.
 */
#include "ServiciosEtiquetasZel.h"

#include "EtiquetasReportes.h"
#include "IConectorModulos.h"
#include "clsZelReportes.h"
#include "labels/BarcodeRenderer.h"
#include "labels/LabelSurface.h"
#include "labels/clsEtiquetas.h"
#include "numeros/Monto.h"

ServiciosEtiquetasZel::ServiciosEtiquetasZel(FabricaConector fabrica) : fabrica_(std::move(fabrica)) {}

ServiciosEtiquetasZel::~ServiciosEtiquetasZel() { Terminar(); }

clsEtiquetas* ServiciosEtiquetasZel::Motor() {
  if (motor_) {
    // Another report object may have taken the engine's preview meanwhile.
    reportes_->VistaPreviaEtiquetas();
    return motor_;
  }
  std::shared_ptr<IConectorModulos> c = fabrica_ ? fabrica_() : nullptr;
  if (!c || !c->Aplicacion()) return nullptr;
  // motor_ is a plain pointer to an engine reached through the library state, and reportes_ keeps
  // that state alive for the length of the job.
  reportes_ = std::make_unique<clsZelReportes>(std::move(c));
  // Handed out with its nature back at item labels.
  motor_ = reportes_->Etiqueta().MotorCreado();
  // Both members are set or both are null; the branch above relies on this when it uses reportes_
  // after testing motor_ alone.
  if (!motor_) reportes_.reset();
  return motor_;
}

void ServiciosEtiquetasZel::Terminar() {
  if (motor_) {
    // Other report objects may keep the shared engine alive after this job, so the queue and the
    // barcode control are cleared before letting go of it.
    motor_->Cola_Vaciar();
    motor_->ControlBarcode(nullptr);
  }
  // Cleared first, because releasing reportes_ may destroy the engine with the last reference to
  // its state.
  motor_ = nullptr;
  reportes_.reset();
}

void ServiciosEtiquetasZel::EstablecerNaturaleza(Naturaleza n) {
  if (clsEtiquetas* m = Motor())
    m->NaturalezaEtiqueta(n == Naturaleza::NumeroSimple ? clsEtiquetas::eNumeroSimple : clsEtiquetas::eItem);
}

void ServiciosEtiquetasZel::FormConfigurar(QWidget* dueno) {
  // Read before Motor(), which sets motor_; afterwards an open job and one begun here would look
  // the same.
  const bool enCurso = motor_ != nullptr;
  clsEtiquetas* m = Motor();
  if (!m) {
    ServiciosEtiquetas::FormConfigurar(dueno);
    return;
  }
  m->FormConfigurar();
  // A configuration opened between jobs is no job.
  if (!enCurso) Terminar();
}

void ServiciosEtiquetasZel::ControlBarcode(QObject*) {
  // The engine draws every barcode with its own renderer: a window's
  // control has nothing to add to it. The job begins here all the same.
  Motor();
}

bool ServiciosEtiquetasZel::VentanaImprimirEtiquetas(QWidget* dueno, Opciones& opciones, qint32 predeterminado,
                                                     bool soloNativo) {
  clsEtiquetas* m = Motor();
  if (!m) return ServiciosEtiquetas::VentanaImprimirEtiquetas(dueno, opciones, predeterminado, soloNativo);
  // A job that was never printed leaves nothing for this one.
  m->Cola_Vaciar();
  qint32 pred = predeterminado;
  const bool aceptado = m->VentanaImprimirEtiquetas(opciones.Copias, opciones.idListaPrecios, pred, opciones.Formato,
                                                    opciones.ImprimirTallas, soloNativo);
  // Only a cancelled dialog ends the job; an accepted one stays open so that labels can be queued
  // until IniciarImpresion.
  if (!aceptado) Terminar();
  return aceptado;
}

bool ServiciosEtiquetasZel::CompletarCamposEtiqueta(typeEtiquetasAImprimir& solicitud, const QString& prefijo) {
  clsEtiquetas* m = Motor();
  return m ? m->CompletarCamposEtiqueta(solicitud, prefijo) : false;
}

void ServiciosEtiquetasZel::Cola_AgregarEtiqueta(const typeEtiquetasAImprimir& solicitud) {
  if (clsEtiquetas* m = Motor()) m->Cola_AgregarEtiqueta(solicitud);
}

bool ServiciosEtiquetasZel::IniciarImpresion() {
  // Tests motor_ instead of calling Motor(): with no job there is no queue, and none is begun just
  // to print nothing.
  if (!motor_) return false;
  const bool impreso = motor_->IniciarImpresion();
  // The job ends whether or not printing succeeded, so another attempt has to queue its labels
  // again.
  Terminar();
  return impreso;
}

void ServiciosEtiquetasZel::ImprimirSimpleItem(QWidget* dueno, const QString& item, const QString& unidad,
                                               const QString& capa, qint32 celda) {
  clsEtiquetas* m = Motor();
  if (!m) {
    ServiciosEtiquetas::ImprimirSimpleItem(dueno, item, unidad, capa, celda);
    return;
  }
  // Set again because an open job may have been switched to simple numbers.
  m->NaturalezaEtiqueta(clsEtiquetas::eItem);
  QString i = item;
  QString u = unidad;
  QString c = capa;
  m->ImprimirSimpleItem(i, u, c, celda);
  Terminar();
}

QImage ServiciosEtiquetasZel::VistaPrevia(const QSize& tamano, const QString& titulo, const QString& codigo,
                                         const QString& codigoOriginal, const QString& talla) {
  if (tamano.isEmpty()) return {};
  const bool enCurso = motor_ != nullptr;
  clsEtiquetas* m = Motor();
  if (!m) return ServiciosEtiquetas::VistaPrevia(tamano, titulo, codigo, codigoOriginal, talla);
  QImage lienzo(tamano, QImage::Format_RGB32);
  lienzo.fill(Qt::white);
  {
    LabelSurface s(&lienzo);
    s.EscalaTwips();
    // At 15 twips to the pixel, for example, a 200 by 100 picture gives a label of 2996 by 1496
    // twips.
    double tpx = LabelSurface::kTwipsPorPulgada / LabelSurface::kDpiPantalla, tpy = tpx;
    s.TwipsPorPixel(tpx, tpy);
    // The picture's inner size less four twips, from two twips in.
    m->PintarEtiqueta(*m->ControlBarcode(), s, 2, 2, float(lienzo.width() * tpx) - 4,
                      float(lienzo.height() * tpy) - 4, titulo, codigo, codigoOriginal, false, false, Monto(),
                      codigo != codigoOriginal, false, clsEtiquetas::eFormatoEtiquetasGenerico, true, talla, false, 9,
                      0, 0, QStringLiteral("Calibri"), QString());
    s.Terminar();
  }
  // A preview between jobs is no job.
  if (!enCurso) Terminar();
  return lienzo;
}
