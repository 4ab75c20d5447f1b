#pragma once
#include <QString>
#include <QtGlobal>

// The numbering of a tooth of the dental chart (FDI: quadrant in the tens,
// position from the midline in the units; 5-8 in the tens for primary
// teeth), the names of its faces as the chart is oriented, and which face
// a point of the tooth's drawing falls on.
class PiezaDental {
 public:
  // Sections of a tooth, as stored in idSeccion.
  enum Seccion : int { Superior = 0, Derecha = 1, Inferior = 2, Izquierda = 3, Centro = 4, Completa = 5 };
  static constexpr int kSecciones = 6;
  static constexpr int kCaras = 5;  // sections 0-4 can be picked on the drawing
  // The drawing canvas in path units, and the drawing area in twips.
  static constexpr double kLienzo = 34.414;
  static constexpr int kAreaDibujo = 660;

  static bool SeccionValida(int seccion) { return seccion >= 0 && seccion < kSecciones; }

  // 1-4, or -1 when the number is in none of the chart's ranges.
  static qint16 Cuadrante(qint16 numero);
  static bool Temporal(qint16 numero);
  // The position counted from the midline (the units digit).
  static qint16 Profundidad(qint16 numero);
  // The number with two digits ("09", "16").
  static QString NumeroTexto(qint16 numero);
  // The face's name; any index other than 0-4 is "Toda la pieza".
  static QString Titulo(qint16 numero, int seccion);
  // The number, a blank and the face's name ("16 Cara oclusal").
  static QString TituloSeleccionado(qint16 numero, int seccion);

  // The face (0-4) under a point of the drawing area, in twips from its
  // top-left corner; -1 outside the tooth, on its corners and on the
  // borders between faces that belong to none.
  static int UbicarPieza(double x, double y);

  // The path each section starts with.
  static QString TrazoInicial(int seccion);
};
