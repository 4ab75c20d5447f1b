/*
 * Works out from a tooth's two-digit number its quadrant, its kind and the names of its faces, and
 * finds the face under a point of the drawing. Titulo builds on Cuadrante and Profundidad, because
 * a face's name depends on the jaw, the side and the distance from the midline. The functions keep
 * no state between calls.
 */
#include "PiezaDental.h"

#include <array>

// Primary quadrants 5-8 fold onto 1-4, so 16 and 55 both give 1, and 85 gives 4. 19 and 20 give -1
// for their units, and so does a negative number, whose remainder is never above zero.
qint16 PiezaDental::Cuadrante(qint16 numero) {
  const int decena = numero / 10, unidad = numero % 10;
  if (unidad < 1 || unidad > 8) return -1;
  if (decena >= 1 && decena <= 4) return static_cast<qint16>(decena);
  if (decena >= 5 && decena <= 8) return static_cast<qint16>(decena - 4);
  return -1;
}

bool PiezaDental::Temporal(qint16 numero) {
  const int decena = numero / 10, unidad = numero % 10;
  return unidad >= 1 && unidad <= 8 && decena >= 5 && decena <= 8;
}

qint16 PiezaDental::Profundidad(qint16 numero) { return static_cast<qint16>(numero % 10); }

QString PiezaDental::NumeroTexto(qint16 numero) {
  return numero < 0 ? QString::number(numero) : QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

QString PiezaDental::Titulo(qint16 numero, int seccion) {
  const qint16 q = Cuadrante(numero);
  // Positions 1 to 3 are the front teeth: 13 has "Labial" and "Borde Incisal" where 14 has
  // "Vestibular" and "Cara oclusal".
  const bool anterior = Profundidad(numero) < 4;
  const QString vestibular = anterior ? QStringLiteral("Labial") : QStringLiteral("Vestibular");
  const bool superior = q == 1 || q == 2;
  // Quadrants 1 and 4 sit on the left of the chart, so their right face
  // looks to the midline.
  const bool izquierda = q == 1 || q == 4 || q == -1;
  // The right face of 16 is "Mesial" and that of 26 "Distal"; the upper face of 36 is "Lingual". A
  // number without a quadrant is named like a lower tooth on the left.
  switch (seccion) {
    case Superior:
      return superior ? vestibular : QStringLiteral("Lingual");
    case Derecha:
      return izquierda ? QStringLiteral("Mesial") : QStringLiteral("Distal");
    case Inferior:
      return superior ? QStringLiteral("Palatina") : vestibular;
    case Izquierda:
      return izquierda ? QStringLiteral("Distal") : QStringLiteral("Mesial");
    case Centro:
      return anterior ? QStringLiteral("Borde Incisal") : QStringLiteral("Cara oclusal");
    default:
      return QStringLiteral("Toda la pieza");
  }
}

QString PiezaDental::TituloSeleccionado(qint16 numero, int seccion) {
  return NumeroTexto(numero) + QLatin1Char(' ') + Titulo(numero, seccion);
}

int PiezaDental::UbicarPieza(double x, double y) {
  // Moves the origin to the centre and turns y upwards: the point (330, 100) becomes (0, 230),
  // which is Superior.
  const double dx = x - kAreaDibujo / 2.0, dy = kAreaDibujo / 2.0 - y;
  // Written as a negated range so that a NaN coordinate also gives -1.
  if (!(dx > -260 && dx < 260 && dy > -260 && dy < 260)) return -1;
  // The central band includes 90 but not -90, and the outer faces use strict limits, so a point at
  // exactly -90 on either axis belongs to no face.
  const bool columnaCentral = dx > -90 && dx <= 90, filaCentral = dy > -90 && dy <= 90;
  if (columnaCentral && filaCentral) return Centro;
  if (columnaCentral && dy > 90) return Superior;
  if (columnaCentral && dy < -90) return Inferior;
  if (dx < -90 && filaCentral) return Izquierda;
  if (dx > 90 && filaCentral) return Derecha;
  return -1;
}

QString PiezaDental::TrazoInicial(int seccion) {
  // The section is the index, so the order must be that of the Seccion enum.
  static const std::array<QString, kSecciones> kTrazos{
      QStringLiteral("F1 M 1.207,1.207 L 33.207,1.207 L 25.207,9.207 L 9.207,9.207 L 1.207,1.207 Z"),
      QStringLiteral("F1 M 25.207,9.207 L 33.207,1.207 L 33.207,33.207 L 25.207,25.207 L 25.207,9.207"),
      QStringLiteral("F1 M 9.207,25.207 L 1.207,33.207 L 33.207,33.207 L 25.207,25.207 L 9.207,25.207 Z"),
      QStringLiteral("F1 M 1.207,1.207 L 9.207,9.207 L 9.207,25.207 L 1.207,33.207 L 1.207,1.207 Z"),
      QStringLiteral("F1 M 9.207,9.207 L 25.207,9.207 L 25.207,25.207 L 9.207,25.207 L 9.207,9.207 Z"),
      QStringLiteral("F1 M 1.207,1.207 L 33.207,1.207 L 33.207,33.207 L 1.207,33.207 L 1.207,1.207 Z"),
  };
  return SeccionValida(seccion) ? kTrazos[static_cast<size_t>(seccion)] : QString();
}
