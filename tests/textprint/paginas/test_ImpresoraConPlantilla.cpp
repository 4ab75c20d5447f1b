#include "../plantillas/RegistrosDePrueba.h"
#include "MensajesGuionados.h"
#include "SpoolerGrabado.h"
#include "clsJqdImpresoraTexto.h"
#include "entorno/RegionalVelmora.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A template file loaded by the text printer and printed with a built-in
// emulation, as the report engine does it.
class ImpresoraConPlantilla : public ::testing::Test {
 protected:
  void SetUp() override {
    RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
    qputenv("VELMORA_HOME", home_.path().toLocal8Bit());
    spooler_->impresoras = {QStringLiteral("Caja")};
    spooler_->predeterminada = QStringLiteral("Caja");
    impresora_ = std::make_unique<clsJqdImpresoraTexto>(spooler_);
  }
  void TearDown() override { RegionalVelmora::restablecer(); }

  QString archivo(const QByteArray& contenido) {
    const QString ruta = home_.filePath(QStringLiteral("ticket.txt"));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
    return ruta;
  }

  QTemporaryDir home_;
  MensajesGuionados mensajes_;
  std::shared_ptr<SpoolerGrabado> spooler_ = std::make_shared<SpoolerGrabado>();
  std::unique_ptr<clsJqdImpresoraTexto> impresora_;
};

TEST_F(ImpresoraConPlantilla, TicketEnESCPOS) {
  ASSERT_TRUE(impresora_->CargarPlantilla(archivo(
      "<enc_i><centrar><b><compania></b><br><izquierda></enc_i>\r\n"
      "<enc_p></enc_p><pie_p></pie_p>\r\n"
      "<detalle><ct Item 8><cm Precio 10 d><br></detalle>\r\n"
      "<pie_i><var1>:<cm Precio 8 d><br><abrirgaveta><cortarpapel></pie_i>")));
  RegistrosDePrueba filas(QStringLiteral("Item TEXT, Precio DECIMAL(19,4)"));
  filas.Fila({"Item", "Precio"}, {QString::fromUtf8("Café"), "12.5"});
  filas.Fila({"Item", "Precio"}, {"<abrirgaveta>", "1000"});
  impresora_->NombreCompania(QStringLiteral("Sumo"));
  ASSERT_TRUE(impresora_->EstablecerMargenesPagina(66, 0, 0, 0, false, 0, 0));
  impresora_->Emulacion(3);
  ASSERT_TRUE(impresora_->TagSpecial(1, QStringLiteral("IMPUESTO")));
  ASSERT_TRUE(impresora_->ReferenciarRS(filas.Abrir()));
  QString cola;
  int copias = 0;
  ASSERT_TRUE(impresora_->Imprimir(cola, copias));
  EXPECT_EQ(cola, QStringLiteral("Caja"));
  ASSERT_EQ(spooler_->Impresos().size(), 1);
  const QByteArray esperado = QByteArray("\x1B\x40") +                                       // start
                              "\x1B\x61\x01\x1B\x45\x01Sumo" + QByteArray("\x1B\x45\x00", 3) +  // centred bold name
                              "\n" + QByteArray("\x1B\x61\x00", 3) + "Caf\x82    " + "     12,50\n" +
                              "<abrirga" + "  1.000,00\n" +
                              // the footer reads the last row
                              "IMPUESTO:1.000,00\n" + QByteArray("\x1B\x70\x00\x3C\x78", 5) + "\x1D\x56\x01\n";
  EXPECT_EQ(spooler_->Impresos().front().toHex(' '), esperado.toHex(' '));
}

TEST_F(ImpresoraConPlantilla, UnaEscrituraRechazadaNoEsUnaImpresion) {
  ASSERT_TRUE(impresora_->CargarPlantilla(
      archivo("<enc_i>x<br></enc_i><enc_p></enc_p><pie_p></pie_p><detalle></detalle><pie_i></pie_i>")));
  RegistrosDePrueba filas(QStringLiteral("A TEXT"));
  ASSERT_TRUE(impresora_->ReferenciarRS(filas.Abrir()));
  spooler_->escrituraRechazada = 2;
  mensajes_.responder(vb::OK);
  EXPECT_FALSE(impresora_->Imprimir());
  EXPECT_TRUE(spooler_->Impresos().isEmpty());
  EXPECT_FALSE(impresora_->UltimoError().isEmpty());
}

}  // namespace
