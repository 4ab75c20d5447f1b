#pragma once
#include <QImage>
#include <QSize>
#include <QString>

class clsDB;
class ReporteGrafico;

// The company's logo on a printed page, in place of the labels with the
// company's name: the picture of table Imagenes with Origen 400 and the
// company's code, read from the database into memory.
//
// Its size is the picture's own in hundredths of a millimetre (from the
// resolution the file carries, else 96 dots an inch), the larger side held
// to 4000, and those numbers are drawn as twips: the size a logo has always
// had on these designs.
class LogoEmpresa {
 public:
  static constexpr int kLadoMaximo = 4000;

  // Pixels at a resolution in dots per metre (0 or less: 96 dots an inch)
  // to hundredths of a millimetre, rounded.
  static int CentesimasMm(int pixeles, int puntosPorMetro);
  // The picture's size in hundredths of a millimetre.
  static QSize TamanoNatural(const QImage& imagen);
  // The larger side held to kLadoMaximo, the proportion kept by whole
  // division; an empty size when either side is below 1.
  static QSize TamanoDibujo(QSize centesimasMm);

  // The logo of a company; a null image when it has none, the row cannot
  // be read or its bytes are no picture.
  static QImage Cargar(clsDB& db, const QString& codigoCompania);

  // Puts the logo into the design's Image control at (izquierda, arriba)
  // twips of its band with TamanoDibujo's size and hides the name labels
  // given (empty: none). A null logo, or a design without that Image
  // control, changes nothing and answers false.
  static bool Dibujar(ReporteGrafico& reporte, const QImage& logo, const QString& controlImagen,
                      const QString& etiqueta1, double izquierda, double arriba, const QString& etiqueta2 = {});

  // The current company's logo, from the report library's database (a null
  // image when the library is not running or the company has none).
  static QImage DeLaCompaniaActual();
  // What a design's Format hook calls: the current company's logo drawn as
  // Dibujar does.
  static bool DibujarLogoEmpresa(ReporteGrafico& reporte, const QString& controlImagen, const QString& etiqueta1,
                                 double izquierda, double arriba, const QString& etiqueta2 = {});
};
