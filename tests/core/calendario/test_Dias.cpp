// The calendar table on both engines: filled once, left alone once marked
// complete, filled again from scratch when the mark is missing, and nothing
// but an empty table when the server refuses a row.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "calendario/Dias.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

const QString kTituloAviso = QStringLiteral("Inicialización de Base de Datos");

class PruebaDias : public PruebaConEsquema {
 protected:
  // The table as the schema has it, but refusing every day from 2030 on.
  void calendarioQueRechaza() {
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DROP TABLE ecDias")));
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
        "CREATE TABLE ecDias (Fecha DATETIME NOT NULL PRIMARY KEY, CHECK (Fecha < '2030-01-01'))")));
  }

  void insertarDia(const QDate& d) {
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO ecDias (Fecha) VALUES (?)"), nullptr, {d}));
  }

  qint64 contar(const QString& sql) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(sql) && q.next()) << sql.toStdString();
    return q.value(0).toLongLong();
  }

  // -1 when the variable is missing.
  qint32 marca() {
    qint32 tipo = -1, largo = -1;
    QString texto;
    if (!db_.Get_Variable(QStringLiteral("DIASLLENADO"), tipo, texto, largo)) return -1;
    EXPECT_EQ(tipo, 1);
    EXPECT_TRUE(texto.isEmpty());
    return largo;
  }

  void esperarCalendarioCompleto() {
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ecDias")), Dias::kFilas);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(DISTINCT Fecha) FROM ecDias")), Dias::kFilas);
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT MIN(Fecha) AS Primero, MAX(Fecha) AS Ultimo FROM ecDias")));
    EXPECT_EQ(rs.FechaHora(QStringLiteral("Primero")), QDateTime(QDate(2007, 1, 1), QTime(0, 0)));
    EXPECT_EQ(rs.FechaHora(QStringLiteral("Ultimo")), QDateTime(QDate(2036, 12, 24), QTime(0, 0)));
    EXPECT_EQ(marca(), 1);
  }

  int avisosDeInicializacion() const {
    int n = 0;
    for (const auto& p : mensajes_.preguntas())
      if (p.titulo == kTituloAviso) ++n;
    return n;
  }

  MensajesGuionados mensajes_;
};

TEST_P(PruebaDias, SeLlenaUnaVezYSeRellenaDesdeCeroSiFaltaLaMarca) {
  // What an interrupted earlier run left behind.
  insertarDia(QDate(2007, 1, 1));
  insertarDia(QDate(2050, 6, 1));

  Dias::LlenarTablaDias(db_);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  const auto& aviso = mensajes_.ultima();
  EXPECT_EQ(aviso.titulo, kTituloAviso);
  EXPECT_EQ(aviso.estilo, vb::OKOnly | vb::Information);
  EXPECT_TRUE(aviso.texto.startsWith(
      QStringLiteral("A continuación se llevará a cabo un proceso de inicialización de la base de datos.\r\n\r\n")));
  EXPECT_TRUE(aviso.texto.endsWith(QStringLiteral("la pantalla principal de Velmora...")));
  esperarCalendarioCompleto();
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ecDias WHERE Fecha > ") +
                   db_.Sintaxis().Fecha(QDateTime(QDate(2040, 1, 1), QTime(0, 0)))),
            0);
  EXPECT_TRUE(Dias::VerificarTablaDias());

  // Marked complete: the next start touches nothing and says nothing.
  mensajes_.limpiar();
  Dias::LlenarTablaDias(db_);
  EXPECT_TRUE(Dias::VerificarTablaDias());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  esperarCalendarioCompleto();

  // Mark lost: filled again, with no day twice.
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("DIASLLENADO"), 1, QString(), 0));
  Dias::LlenarTablaDias(db_);
  EXPECT_EQ(avisosDeInicializacion(), 1);
  esperarCalendarioCompleto();
  EXPECT_TRUE(Dias::VerificarTablaDias());
}

TEST_P(PruebaDias, UnaBaseMarcadaComoCompletaNoSeToca) {
  insertarDia(QDate(2010, 3, 3));
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("DIASLLENADO"), 1, QString(), 1));

  Dias::LlenarTablaDias(db_);
  EXPECT_TRUE(Dias::VerificarTablaDias());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ecDias")), 1);
}

TEST_P(PruebaDias, UnaFilaRechazadaDejaLaTablaVaciaYDetieneElInicio) {
  calendarioQueRechaza();
  insertarDia(QDate(2008, 2, 2));

  Dias::LlenarTablaDias(db_);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ecDias")), 0);
  EXPECT_EQ(marca(), 0);
  EXPECT_EQ(avisosDeInicializacion(), 1);
  const size_t mostrados = mensajes_.preguntas().size();
  EXPECT_GE(mostrados, 2u) << "the refused row is shown";

  EXPECT_FALSE(Dias::VerificarTablaDias());
  ASSERT_EQ(mensajes_.preguntas().size(), mostrados + 1);
  const auto& fallo = mensajes_.ultima();
  EXPECT_EQ(fallo.titulo, QStringLiteral("Velmora"));
  EXPECT_EQ(fallo.estilo & vb::Critical, vb::Critical);
  EXPECT_EQ(fallo.texto, QStringLiteral("No se pudo preparar la tabla calendario para su uso con esta aplicación"
                                        "\r\n\r\nReintente reiniciando Velmora"));
}

TEST_P(PruebaDias, SinTablaCalendarioNoSeSigue) {
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DROP TABLE ecDias")));
  Dias::LlenarTablaDias(db_);
  EXPECT_EQ(marca(), -1) << "the mark is left as it was";
  ASSERT_EQ(mensajes_.preguntas().size(), 2u) << "the notice and the failed delete";
  EXPECT_EQ(mensajes_.ultima().estilo & vb::Critical, vb::Critical);
  EXPECT_FALSE(Dias::VerificarTablaDias());
}

VELMORA_EN_CADA_MOTOR(PruebaDias);

}  // namespace
