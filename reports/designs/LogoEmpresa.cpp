#include "LogoEmpresa.h"

#include <QtDebug>

#include "clsDB.h"
#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "IAplicacion.h"
#include "engine/EstadoReportes.h"

namespace {
// 96 dots an inch.
constexpr double kPuntosPorMetroPantalla = 96.0 / 0.0254;
}  // namespace

int LogoEmpresa::CentesimasMm(int pixeles, int puntosPorMetro) {
  const double ppm = puntosPorMetro > 0 ? double(puntosPorMetro) : kPuntosPorMetroPantalla;
  // A metre is 100000 hundredths of a millimetre.
  return qRound(double(pixeles) * 100000.0 / ppm);
}

QSize LogoEmpresa::TamanoNatural(const QImage& imagen) {
  if (imagen.isNull()) return {};
  return {CentesimasMm(imagen.width(), imagen.dotsPerMeterX()), CentesimasMm(imagen.height(), imagen.dotsPerMeterY())};
}

QSize LogoEmpresa::TamanoDibujo(QSize t) {
  const qint64 w = t.width(), h = t.height();
  if (w < 1 || h < 1) return {};
  if (w > h) {
    if (w <= kLadoMaximo) return t;
    return {kLadoMaximo, int(h * kLadoMaximo / w)};
  }
  if (h <= kLadoMaximo) return t;
  return {int(w * kLadoMaximo / h), kLadoMaximo};
}

QImage LogoEmpresa::Cargar(clsDB& db, const QString& codigoCompania) {
  clsRecordset rs;
  // An empty code is no company: NULL matches no row.
  const QVariant codigo = codigoCompania.isEmpty() ? QVariant() : QVariant(codigoCompania);
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT Imagen FROM Imagenes WHERE Origen = 400 AND idOrigen = ?"),
                       {codigo}, {.avisarError = false}))
    return {};
  if (rs.Eof()) return {};
  const QVariant v = rs.Valor(QStringLiteral("Imagen"));
  if (v.isNull()) return {};
  QImage img = QImage::fromData(v.toByteArray());
  if (img.isNull()) qWarning().noquote() << "reportes: el logo de la compañía" << codigoCompania << "no es una imagen";
  return img;
}

bool LogoEmpresa::Dibujar(ReporteGrafico& reporte, const QImage& logo, const QString& controlImagen,
                          const QString& etiqueta1, double izquierda, double arriba, const QString& etiqueta2) {
  if (logo.isNull()) return false;
  const ControlReporte* c = reporte.Diseno().Control(controlImagen);
  if (!c || c->tipo != TipoControl::Image) return false;
  if (!etiqueta1.isEmpty()) reporte.FijarVisible(etiqueta1, false);
  if (!etiqueta2.isEmpty()) reporte.FijarVisible(etiqueta2, false);
  const QSize t = TamanoDibujo(TamanoNatural(logo));
  if (t.isEmpty()) return false;
  reporte.FijarPropiedad(controlImagen, QStringLiteral("Imagen"), logo);
  reporte.FijarPropiedad(controlImagen, QStringLiteral("Estirar"), true);
  reporte.FijarPropiedad(controlImagen, QStringLiteral("Izquierda"), izquierda);
  reporte.FijarPropiedad(controlImagen, QStringLiteral("Arriba"), arriba);
  reporte.FijarPropiedad(controlImagen, QStringLiteral("Ancho"), double(t.width()));
  reporte.FijarPropiedad(controlImagen, QStringLiteral("Alto"), double(t.height()));
  reporte.FijarVisible(controlImagen, true);
  return true;
}

QImage LogoEmpresa::DeLaCompaniaActual() {
  const auto estado = EstadoReportes::Actual();
  if (!estado || !estado->clsDB() || !estado->Aplicacion()) return {};
  return Cargar(*estado->clsDB(), estado->Aplicacion()->Compania_Codigo());
}

bool LogoEmpresa::DibujarLogoEmpresa(ReporteGrafico& reporte, const QString& controlImagen, const QString& etiqueta1,
                                     double izquierda, double arriba, const QString& etiqueta2) {
  return Dibujar(reporte, DeLaCompaniaActual(), controlImagen, etiqueta1, izquierda, arriba, etiqueta2);
}
