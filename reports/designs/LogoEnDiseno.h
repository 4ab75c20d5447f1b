#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class ReporteGrafico;
class clsDB;

// The company's logo on a design: the picture of the table Imagenes kept
// for the company (Origen 400), shown in an Image control of the design in
// place of the labels that carry the company's name, at LogoEmpresa's size
// fitted into the box the design keeps for it.
class LogoEnDiseno {
 public:
  // A drawing size made to fit the box a design keeps for the logo, in
  // proportion, by whole-number division; one that fits stays as it is. An
  // empty box limits nothing.
  static QSize AjustarACaja(QSize dibujo, QSize caja);

  // Loads the company's logo and, when there is one, puts it into the Image
  // control `imagen` at its drawing size (within the control's own box, so
  // that it never covers the bands below), shows it and hides the name
  // labels. Without a logo (or without a database) nothing changes and the
  // labels keep the company's name. True when the logo went in.
  static bool Aplicar(ReporteGrafico& reporte, clsDB* db, const QString& compania, const QString& imagen,
                      const QStringList& etiquetasNombre);
};
