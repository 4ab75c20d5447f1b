// Event-log messages: what is handed to the event log, and how the system
// log receives it.
#include <gtest/gtest.h>

#include <syslog.h>

#include "eventos/EventosZel.h"
#include "eventos/RegistroEventos.h"
#include "eventos/RegistroEventosEnMemoria.h"
#include "eventos/RegistroEventosSyslog.h"

// registro becomes the current event log just by being constructed and stops being it when
// destroyed, so the tests never pass it to EventosZel. Each test has its own fixture object and
// starts with an empty log.
class EventosEnMemoria : public ::testing::Test {
 protected:
  RegistroEventosEnMemoria registro;
  const QString producto = QStringLiteral("Velmora");
};

TEST_F(EventosEnMemoria, TypeGivesEntryTypeIdentifierAndSyslogLevel) {
  struct Caso { int tipo; int tipoEntrada; int id; int nivel; };
  // A type outside the three known ones is still logged: entry type 0, with the same identifier
  // 1000 as information but the level LOG_NOTICE.
  const Caso casos[] = {
      {LogError, 1, 3000, LOG_ERR},
      {LogWarning, 2, 2000, LOG_WARNING},
      {LogInfo, 4, 1000, LOG_INFO},
      {3, 0, 1000, LOG_NOTICE},
      {0, 0, 1000, LOG_NOTICE},
      {8, 0, 1000, LOG_NOTICE},
  };
  for (const auto& c : casos) {
    // Emptied for each case, so that the single entry and front() belong to this call.
    registro.limpiar();
    EXPECT_TRUE(EventosZel::Eventos_RegistrarMensaje(producto, c.tipo, QStringLiteral("texto"))) << c.tipo;
    ASSERT_EQ(registro.entradas().size(), 1u);
    const EntradaEvento& e = registro.entradas().front();
    EXPECT_EQ(e.tipo, c.tipoEntrada) << c.tipo;
    EXPECT_EQ(e.idEvento, c.id) << c.tipo;
    EXPECT_EQ(e.categoria, 1);
    EXPECT_EQ(e.textos, QStringList{QStringLiteral("texto")});
    EXPECT_TRUE(e.datos.isEmpty());
    // The syslog level is worked out from the stored entry type (1, 2, 4 or 0), not from the type
    // the caller passed.
    EXPECT_EQ(RegistroEventosSyslog::nivel(e.tipo), c.nivel) << c.tipo;
  }
}

TEST_F(EventosEnMemoria, EmptySourceBecomesProductThenAplicacionAndReachesTheCaller) {
  struct Caso { QString producto; QString origen; QString esperado; };
  const Caso casos[] = {
      {QStringLiteral("Velmora"), QString(), QStringLiteral("Velmora")},
      {QString(), QString(), QStringLiteral("Aplicacion")},
      {QString(), QStringLiteral("Zel_Fondo"), QStringLiteral("Zel_Fondo")},
      {QStringLiteral("Velmora"), QStringLiteral("VelmoraShell"), QStringLiteral("VelmoraShell")},
  };
  for (const auto& c : casos) {
    registro.limpiar();
    // The source is both input and output, so a copy is passed: the call writes the name it
    // finally used into it. A given source wins, then the product, then "Aplicacion".
    QString origen = c.origen;
    EXPECT_TRUE(EventosZel::Eventos_RegistrarMensaje(c.producto, LogWarning,
                                                     QStringLiteral("Error de reconexión de base de datos"), origen));
    EXPECT_EQ(origen, c.esperado);
    ASSERT_EQ(registro.entradas().size(), 1u);
    EXPECT_EQ(registro.entradas().front().origen, c.esperado);
  }
}

TEST_F(EventosEnMemoria, OnlyTheFirstTextAndAllTheBytesAreReported) {
  QString origen;
  // The length is given because the first byte is NUL; without it the array would end up empty.
  const QByteArray datos("\x00\x01\xfe\xff", 4);
  // Of the three values only "uno" is stored. The source is empty here, so the call also fills it
  // with the product, checked further down.
  EXPECT_TRUE(EventosZel::Eventos_Registrar(producto, LogError, origen, 4711, datos,
                                            {QStringLiteral("uno"), 2, QStringLiteral("tres")}));
  EXPECT_TRUE(EventosZel::Eventos_Registrar(producto, LogInfo, QStringLiteral("X"), 5, QByteArray(), {}));
  // A value that is not text is converted, 12.5 to "12.5". With the empty list of the call before,
  // the entry has no texts at all, not one empty text.
  EXPECT_TRUE(EventosZel::Eventos_Registrar(producto, LogInfo, QStringLiteral("X"), 6, QByteArray(), {12.5}));
  ASSERT_EQ(registro.entradas().size(), 3u);
  const auto& a = registro.entradas()[0];
  EXPECT_EQ(a.idEvento, 4711);
  EXPECT_EQ(a.tipo, 1);
  EXPECT_EQ(a.textos, QStringList{QStringLiteral("uno")});
  EXPECT_EQ(a.datos, datos);
  EXPECT_EQ(origen, producto);
  EXPECT_TRUE(registro.entradas()[1].textos.isEmpty());
  EXPECT_EQ(registro.entradas()[2].textos, QStringList{QStringLiteral("12.5")});
}

TEST_F(EventosEnMemoria, ARefusedEntryGivesFalseWithoutRaising) {
  registro.rechazar(true);
  // A refusal by the log reaches the caller only as false, so code that logs needs no exception
  // handling for it.
  EXPECT_FALSE(EventosZel::Eventos_RegistrarMensaje(producto, LogError, QStringLiteral("x")));
  EXPECT_TRUE(registro.entradas().empty());
}

TEST(RegistroEventosSyslog, MessageCarriesIdentifierTextAndHexData) {
  EntradaEvento e;
  e.origen = QStringLiteral("Velmora");
  e.idEvento = 3000;
  // Without texts the message stops after the number, with no colon.
  EXPECT_EQ(RegistroEventosSyslog::mensaje(e), QByteArray("Evento 3000"));
  e.textos = QStringList{QStringLiteral("No se pudo conectar al servidor de Base de Datos ñ")};
  EXPECT_EQ(RegistroEventosSyslog::mensaje(e),
            QStringLiteral("Evento 3000: No se pudo conectar al servidor de Base de Datos ñ").toUtf8());
  // Bytes are added after the text in brackets, as lower-case hex pairs separated by spaces: 0x0A
  // is written "0a".
  e.datos = QByteArray("\x0a\xff", 2);
  EXPECT_EQ(RegistroEventosSyslog::mensaje(e),
            QStringLiteral("Evento 3000: No se pudo conectar al servidor de Base de Datos ñ [datos: 0a ff]").toUtf8());
}

TEST(RegistroEventosSyslog, AnEntryWithoutSourceIsRefused) {
  RegistroEventosSyslog syslog;
  EntradaEvento e;
  e.idEvento = 1000;
  // The source is left empty, and an identifier alone is not enough. Entries made through
  // Eventos_RegistrarMensaje do not meet this, since an empty source is filled in there first.
  EXPECT_FALSE(syslog.registrar(e));
}

TEST(RegistroEventos, TheSystemLogUnlessAnotherIsSet) {
  // The pointer form of dynamic_cast gives null for another type, so a wrong log fails the check
  // instead of throwing.
  EXPECT_NE(dynamic_cast<RegistroEventosSyslog*>(&RegistroEventos::actual()), nullptr);
  {
    // Lives only inside this block: constructing it replaces the current log, and its destruction
    // brings the system log back, as the last check confirms.
    RegistroEventosEnMemoria memoria;
    EXPECT_EQ(&RegistroEventos::actual(), &memoria);
  }
  EXPECT_NE(dynamic_cast<RegistroEventosSyslog*>(&RegistroEventos::actual()), nullptr);
}
