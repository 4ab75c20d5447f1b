// First start on a fresh machine: the embedded database is created from the
// shipped scripts and opened without a question of its own, then given its
// identity, this workstation and the calendar. A second start reuses it.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "arranque/ServiciosBaseDatos.h"
#include "calendario/Dias.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "entorno/EntornoVelmora.h"
#include "estacion/InstanciaDB.h"

namespace {
int contar(clsDB& db, const QString& sql) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql) || rs.Eof()) return -1;
  return rs.Entero(QStringLiteral("n"));
}
}  // namespace

class PrimerArranque : public PruebaConEntorno {
 protected:
  void TearDown() override { InstanciaDB::OlvidarInstanciaDB(); }
  MensajesGuionados mensajes;
  clsZelVuzazir zel;
};

TEST_F(PrimerArranque, FreshMachineGetsAWorkingEmbeddedDatabase) {
  QString instancia;
  {
    ServiciosBaseDatos s(zel);
    ASSERT_TRUE(s.Iniciar());
    for (const char* tabla : {"Valores", "EstacionesDeTrabajo", "InstanciaDB", "ecDias", "CambiosDB",
                              "rptTemporal_TextoPlano", "FTSBorrar"})
      EXPECT_GE(contar(s.db(), QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(QLatin1String(tabla))), 0)
          << tabla;
    EXPECT_EQ(contar(s.db(), QStringLiteral("SELECT COUNT(*) AS n FROM ecDias")), Dias::kFilas);
    EXPECT_EQ(contar(s.db(), QStringLiteral("SELECT COUNT(*) AS n FROM InstanciaDB")), 1);
    EXPECT_EQ(contar(s.db(), QStringLiteral("SELECT COUNT(*) AS n FROM EstacionesDeTrabajo")), 1);
    instancia = InstanciaDB::ObtenerInstanciaDB(s.db());
    EXPECT_EQ(instancia.size(), 38);
  }
  EXPECT_TRUE(QFile::exists(EntornoVelmora::carpetaDatosComun() + QStringLiteral("/Velmora.db")));
  // Only the calendar's notice before it fills itself was shown.
  for (const auto& p : mensajes.preguntas()) EXPECT_FALSE(p.estilo & vb::Critical) << p.texto.toStdString();

  InstanciaDB::OlvidarInstanciaDB();
  mensajes.limpiar();
  ServiciosBaseDatos otra(zel);
  ASSERT_TRUE(otra.Iniciar());
  EXPECT_EQ(InstanciaDB::ObtenerInstanciaDB(otra.db()), instancia);
  EXPECT_EQ(contar(otra.db(), QStringLiteral("SELECT COUNT(*) AS n FROM EstacionesDeTrabajo")), 1);
  EXPECT_TRUE(mensajes.preguntas().empty());
}
