/*
 * Loads a company's logo from the database, works out its drawing size and places it on a report
 * in place of name labels. Pixels become hundredths of a millimetre in TamanoNatural, TamanoDibujo
 * limits the larger side, and Dibujar sets the result on the Image control. DibujarLogoEmpresa
 * joins this to the company and database of the running report library; a failure to load travels
 * as a null image.
 */
#include "LogoEmpresa.h"

#include <cstdlib>

#include <QtDebug>

#include "clsDB.h"
#include "ImagenesEnDB.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "IAplicacion.h"
#include "engine/EstadoReportes.h"

// 960 pixels at 3780 give 25400 hundredths; the metre formula would give 25397, so 96 dpi has its
// own branch.
int LogoEmpresa::CentesimasMm(int pixeles, int puntosPorMetro) {
  // 96 dpi is stored as 3780 dots a metre (files keep whole numbers): it
  // counts as 96 exactly, an inch being 2540 hundredths of a millimetre.
  if (puntosPorMetro <= 0 || std::abs(puntosPorMetro - 3780) <= 1) return qRound(double(pixeles) * 2540.0 / 96.0);
  // A metre is 100000 hundredths of a millimetre.
  return qRound(double(pixeles) * 100000.0 / double(puntosPorMetro));
}

namespace {
// What a picture read without a resolution of its own reports.
int puntosPorMetroSinResolucion() {
  // Probed from a blank image once and kept for the whole process.
  static const int n = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
  return n;
}
// Qt gives such a picture the screen's resolution; unless that is 96 dpi
// already, the picture is taken at 96.
int resolucion(int puntosPorMetro) {
  const int sin = puntosPorMetroSinResolucion();
  // The 0 makes CentesimasMm count 96 dots an inch.
  return puntosPorMetro == sin && std::abs(sin - 3780) > 1 ? 0 : puntosPorMetro;
}
}  // namespace

QSize LogoEmpresa::TamanoNatural(const QImage& imagen) {
  if (imagen.isNull()) return {};
  return {CentesimasMm(imagen.width(), resolucion(imagen.dotsPerMeterX())),
          CentesimasMm(imagen.height(), resolucion(imagen.dotsPerMeterY()))};
}

// 8000 x 3000 becomes 4000 x 1500; 5000 x 3333 becomes 4000 x 2666, the fraction dropped. The
// 64-bit sides keep the product from overflowing before the division.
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
  // An empty code is no company: NULL matches no row.
  const QVariant codigo = codigoCompania.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(codigoCompania);
  QImage img;
  // The result can be ignored: img stays null unless a picture was loaded.
  ImagenesEnDB::CargarImagenBD(db, QStringLiteral("SELECT Imagen FROM Imagenes WHERE Origen = 400 AND idOrigen = ?"),
                               {codigo}, QStringLiteral("Imagen"), img);
  return img;
}

bool LogoEmpresa::Dibujar(ReporteGrafico& reporte, const QImage& logo, const QString& controlImagen,
                          const QString& etiqueta1, double izquierda, double arriba, const QString& etiqueta2) {
  if (logo.isNull()) return false;
  const ControlReporte* c = reporte.Diseno().Control(controlImagen);
  // Checked before the labels are hidden, so a design without the control keeps its company name.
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
  // State, database and application are each tested, since the next line dereferences them all.
  if (!estado || !estado->clsDB() || !estado->Aplicacion()) return {};
  return Cargar(*estado->clsDB(), estado->Aplicacion()->Compania_Codigo());
}

bool LogoEmpresa::DibujarLogoEmpresa(ReporteGrafico& reporte, const QString& controlImagen, const QString& etiqueta1,
                                     double izquierda, double arriba, const QString& etiqueta2) {
  return Dibujar(reporte, DeLaCompaniaActual(), controlImagen, etiqueta1, izquierda, arriba, etiqueta2);
}
