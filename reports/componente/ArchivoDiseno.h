#pragma once
#include <memory>

#include <QByteArray>
#include <QString>

struct DisenoReporte;

// Design files (.vrd): a design in our own XML, read and written whole.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <diseno version="1" nombre="arpt1Ejemplo" titulo="...">
//     <pagina ancho="12240" alto="15840" izquierdo="1440" .../>
//     <seccion nombre="Detail" tipo="Detail" alto="300">
//       <control nombre="fldNombre" tipo="TextBox" izquierda="0" arriba="0"
//                ancho="3000" alto="240" campo="cpoNOMBRE" formato=""/>
//     </seccion>
//   </diseno>
//
// A file holds nothing that runs and names nothing outside itself: no
// document type, no entities, no external files (pictures travel inside, in
// base64). A file that is not such a design - bad XML, an unknown element,
// kind or attribute value, a design that does not validate, too large - is
// refused whole with a clear reason and gives no design at all. Writing and
// reading back gives the same design, number for number.
class ArchivoDiseno {
 public:
  // Larger files are refused unread.
  static constexpr qint64 kTamanoMaximo = 16 * 1024 * 1024;

  static std::shared_ptr<DisenoReporte> Leer(const QString& ruta, QString& error);
  static std::shared_ptr<DisenoReporte> LeerTexto(const QByteArray& xml, QString& error);

  static QByteArray Texto(const DisenoReporte& diseno);
  // Written atomically: the old file stays whole when writing fails.
  static bool Guardar(const DisenoReporte& diseno, const QString& ruta, QString& error);
};
