/*
 * Builds amounts and priced sale lines from short texts for the point-of-sale tests, and gives
 * them a fixture that pins the number format.
 */
#pragma once
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include "entorno/RegionalVelmora.h"
#include "lineas/LineaVenta.h"
#include "numeros/Monto.h"

// The text must be a number written with a point, since the parse result is dereferenced directly.
inline Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

inline LineaVenta LineaPos(const char* cant, const char* precio, const char* descuento = "0", qint32 clase = 0,
                           bool exento = false) {
  LineaVenta l;
  l.idItem = QStringLiteral("A1");
  l.idLista = QStringLiteral("1");
  l.Cant = M(cant);
  l.PrecioUnitario = M(precio);
  l.DescuentoUnitario = M(descuento);
  l.ClaseI = clase;
  l.Exento = exento;
  // The totals come from the fields set above, so this call stays last.
  l.CalcularTotales();
  return l;
}

// Amounts read and shown with a point and comma grouping, whatever the
// machine's settings.
class PruebaRegionalPos : public ::testing::Test {
 protected:
  void SetUp() override { RegionalVelmora::establecer(QLocale(QLocale::English, QLocale::UnitedStates)); }
  void TearDown() override { RegionalVelmora::restablecer(); }
  const QString mascara = QStringLiteral("#,##0.00");
};
