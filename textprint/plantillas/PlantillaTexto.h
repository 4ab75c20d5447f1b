#pragma once
#include "SeccionesPlantilla.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A plain-text print template: five sections (report header "enc_i", page
// header "enc_p", detail "detalle", page footer "pie_p", report footer
// "pie_i") and the attributes of the detail's opening tag. Templates are
// written by hand, so everything here takes the file as it comes: anything
// that does not parse is refused and the template held stays as it was.
class PlantillaTexto {
 public:
  static constexpr qsizetype kMaximoBytes = 65535;

  enum class Resultado {
    Cargada,
    // Missing, unreadable, empty or too long.
    NoLeida,
    // Read, but a section is missing or not closed after it opens.
    MalFormada,
  };

  SeccionesPlantilla Secciones;
  QList<QPair<QString, QString>> AtributosDetalle;
  bool ExtendidoVertical = false;
  int Columnas = 1;

  // Reads the file whole and takes it when it parses.
  Resultado Leer(const QString& RutaArchivo);
  // The same with the program's messages: 501 and the path when the file
  // cannot be read (only when AvisarError), 526 when it does not parse.
  // Without `cajas` nothing is shown at all.
  bool CargarPlantilla(const QString& RutaArchivo, bool AvisarError = true, bool cajas = true);
  // Parses a template's bytes; takes them only when all five sections are
  // there.
  bool Analizar(const QByteArray& contenido);

  // Blanks at both ends, the line breaks and the blanks inside tags go.
  static QByteArray NormalizarPlantilla(QByteArray texto);

 private:
  void LeerAtributos(QByteArrayView atributos, QList<QPair<QString, QString>>& lista, bool& extendido,
                     int& columnas) const;
};
