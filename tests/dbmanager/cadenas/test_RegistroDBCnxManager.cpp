/*
 * Checks that reports made through RegistroDBCnxManager reach the event log with their details,
 * show the person a message without them, and carry no password to either place. Each test calls
 * the static functions directly and reads the outcome back from the fixture's in-memory log and
 * scripted messages. Both collections keep growing during a test, so the checks on their sizes
 * depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "MensajesGuionados.h"
#include "RegistroDBCnxManager.h"
#include "eventos/RegistroEventosEnMemoria.h"

namespace {

class PruebaRegistro : public PruebaConEntorno {
 protected:
  void SetUp() override { EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora"); }
  // Joins the texts of the last entry with no separator, so a test can match across them; with no
  // entry yet it gives a null string instead of calling back() on an empty container.
  QString ultimoEvento() const {
    return eventos.entradas().empty() ? QString() : eventos.entradas().back().textos.join(QString());
  }
  RegistroEventosEnMemoria eventos;
  MensajesGuionados mensajes;
};

TEST_F(PruebaRegistro, LosDetallesVanAlRegistroYLaPersonaVeElMensaje) {
  RegistroDBCnxManager::RegistrarError(QStringLiteral("No se pudo crear"), QStringLiteral("línea 12: tabla duplicada"), true);
  ASSERT_EQ(eventos.entradas().size(), 1u);
  EXPECT_EQ(eventos.entradas().back().tipo, EntradaEvento::Error);
  EXPECT_EQ(eventos.entradas().back().origen, QStringLiteral("Sistema"));
  EXPECT_TRUE(ultimoEvento().endsWith(
      QStringLiteral("Error: Velmora\r\nNo se pudo crear\r\n\r\nlínea 12: tabla duplicada")))
      << ultimoEvento().toStdString();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_FALSE(mensajes.ultima().texto.contains(QStringLiteral("tabla duplicada")));
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("No se pudo crear\r\n")));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Error: Velmora"));

  // Without details the message stands alone, and the entry still ends
  // with its two line breaks.
  RegistroDBCnxManager::RegistrarError(QStringLiteral("Solo esto"), QString(), true);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Solo esto"));
  EXPECT_TRUE(ultimoEvento().endsWith(QStringLiteral("Solo esto\r\n\r\n")));

  RegistroDBCnxManager::RegistrarInformacion(QStringLiteral("Base creada"), QStringLiteral("MariaDB 10.11"), false);
  // Still two, one for each earlier call: with false as the last argument the report is logged but
  // no message is shown.
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(eventos.entradas().back().tipo, EntradaEvento::Informacion);
  EXPECT_TRUE(ultimoEvento().contains(QStringLiteral("Información: Velmora\r\nBase creada")));
}

TEST_F(PruebaRegistro, NingunaContrasenaLlegaAlRegistroNiALaVentana) {
  // Each sample ends its secret in eta1, past the semicolon in Sec;reta1 and the escaped quote in
  // Secr\'eta1, so masking that stops at either character would leave that tail to be found.
  const char* secretas[] = {
      "Provider=QMYSQL;Server=s;User ID=caja;Password=Secreta1;Database=v",
      "Provider=QMYSQL;Pwd=\"Sec;reta1\";Server=s",
      "ALTER USER 'caja'@'%' IDENTIFIED BY 'Secr\\'eta1'",
      "SET PASSWORD FOR 'caja'@'%' = PASSWORD('Secreta1')",
      "clave=Secreta1",
  };
  for (const char* s : secretas) {
    RegistroDBCnxManager::RegistrarError(QString::fromUtf8(s), QString::fromUtf8(s), true);
    EXPECT_FALSE(ultimoEvento().contains(QStringLiteral("eta1"))) << s << " -> " << ultimoEvento().toStdString();
    EXPECT_FALSE(mensajes.ultima().texto.contains(QStringLiteral("eta1"))) << s;
  }
  // What is not secret stays readable.
  EXPECT_EQ(RegistroDBCnxManager::SinSecretos(QStringLiteral("Server=s;User ID=caja;Password=x;Database=v")),
            QStringLiteral("Server=s;User ID=caja;Password=***;Database=v"));
}

}  // namespace
