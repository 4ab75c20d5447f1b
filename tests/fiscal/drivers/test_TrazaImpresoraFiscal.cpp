// The fiscal printers' trace file as a technician opens it in any editor:
// UTF-8 throughout, the accents and signs of the texts whole, a secret
// never in it, a trace an earlier version left in Latin-1 kept and read in
// the same encoding, and a file past its size started afresh.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "drivers/TrazaImpresoraFiscal.h"

namespace {

QByteArray leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file decoded as UTF-8; empty when it is not valid UTF-8.
QString comoUtf8(const QByteArray& bytes) {
  QStringDecoder d(QStringDecoder::Utf8);
  const QString t = d.decode(bytes);
  return d.hasError() ? QString() : t;
}

TEST(TrazaImpresoraFiscal, LasLineasSeEscribenEnUtf8) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("traza.txt"));
  const QStringList lineas{QStringLiteral("Cliente: JOSÉ PEÑA, Cédula 12.345.678"), QStringLiteral("Total € 5,00 — ITBIS 18%"),
                           QStringLiteral("Clave del cajero 4321")};
  {
    TrazaImpresoraFiscal t(ruta);
    t.Ocultar(QStringLiteral("4321"));
    for (const QString& l : lineas) t.Agregar(l);
  }
  const QString texto = comoUtf8(leer(ruta));
  ASSERT_FALSE(texto.isEmpty()) << "not UTF-8";
  EXPECT_TRUE(texto.contains(lineas[0]));
  EXPECT_TRUE(texto.contains(lineas[1]));
  EXPECT_TRUE(texto.contains(QStringLiteral("Clave del cajero ****")));
  EXPECT_FALSE(texto.contains(QStringLiteral("4321")));
  EXPECT_TRUE(texto.contains(QStringLiteral("*** Fecha y Hora: ")));
}

TEST(TrazaImpresoraFiscal, UnaTrazaAnteriorEnLatin1SeConservaEnUtf8) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("traza.txt"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("\r\n01/01/2026 10:00:00 -- Impresión de factura nº 7").toLatin1());
  }
  {
    TrazaImpresoraFiscal t(ruta);
    t.Agregar(QStringLiteral("Reimpresión"));
  }
  const QString texto = comoUtf8(leer(ruta));
  ASSERT_FALSE(texto.isEmpty()) << "not UTF-8";
  EXPECT_TRUE(texto.startsWith(QStringLiteral("\r\n01/01/2026 10:00:00 -- Impresión de factura nº 7")));
  EXPECT_TRUE(texto.endsWith(QStringLiteral(" -- Reimpresión")));
  // A second trace over a file in UTF-8 already leaves it as it is.
  const QByteArray antes = leer(ruta);
  { TrazaImpresoraFiscal(ruta).Agregar(QStringLiteral("Otra línea")); }
  EXPECT_TRUE(leer(ruta).startsWith(antes));
}

TEST(TrazaImpresoraFiscal, UnArchivoDemasiadoGrandeEmpiezaDeNuevo) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("traza.txt"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(TrazaImpresoraFiscal::kTamanoReinicio + 1, 'x'));
  }
  { TrazaImpresoraFiscal(ruta).Agregar(QStringLiteral("Nueva")); }
  const QByteArray bytes = leer(ruta);
  EXPECT_LT(bytes.size(), 200);
  EXPECT_TRUE(bytes.endsWith(" -- Nueva"));
}

}  // namespace
