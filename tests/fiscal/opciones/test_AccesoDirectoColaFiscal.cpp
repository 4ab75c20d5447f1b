// The queue server's desktop launcher: where it goes and what it runs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "EntornoTemporal.h"
#include "opciones/AccesoDirectoColaFiscal.h"

namespace {

class AccesoDirectoCola : public PruebaConEntorno {};

TEST_F(AccesoDirectoCola, EjecutaElProgramaConSoloElInterruptorDeLaCola) {
  const QString programa = QStringLiteral("/opt/Velmora $HOME/bin/velmora");
  ASSERT_TRUE(AccesoDirectoColaFiscal::Crear(programa));
  const QString ruta = entorno.ruta(QStringLiteral("desktop/COLA IMPRESION FISCAL.desktop"));
  EXPECT_EQ(AccesoDirectoColaFiscal::Ruta(), ruta);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The program stays one literal argument (no variable is expanded) and
  // the switch is the second, with nothing for a shell to read.
  EXPECT_EQ(QString::fromUtf8(f.readAll()),
            QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=COLA IMPRESION FISCAL\n"
                           "Exec=\"/opt/Velmora \\\\$HOME/bin/velmora\" \"--colafiscal\"\nTerminal=false\n"));
  EXPECT_TRUE(QFileInfo(ruta).permission(QFile::ExeOwner));
}

TEST_F(AccesoDirectoCola, PorDefectoEsEsteProgramaYSinProgramaNoHayAcceso) {
  EXPECT_EQ(AccesoDirectoColaFiscal::Programa(), QCoreApplication::applicationFilePath());
  EXPECT_TRUE(AccesoDirectoColaFiscal::Contenido(AccesoDirectoColaFiscal::Programa())
                  .contains(QStringLiteral("\" \"--colafiscal\"\n")));
  EXPECT_FALSE(AccesoDirectoColaFiscal::Crear(QString()));
  EXPECT_FALSE(QFile::exists(AccesoDirectoColaFiscal::Ruta()));
}

}  // namespace
