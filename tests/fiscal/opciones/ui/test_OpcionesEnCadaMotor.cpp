// What the options window keeps in the database, on each engine: the two
// shared variables, and the issuer's state chosen from the Mexican states.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "../CompaniaEnMemoria.h"
#include "BloqueActualizacionEsquema.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "clsZelVuzazir.h"
#include "opciones/EstadosMexicoCFDI.h"
#include "opciones/clsOpcionManager.h"
#include "opciones/ui/frmOpcionesImpresoraFiscal.h"

using Config = ConfiguracionImpresoraFiscal;

namespace {

class OpcionesEnMotor : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The installation may bring the countries (and some states) already.
    db_.EjecutarSQL(QStringLiteral("INSERT INTO DireccionesPaises (idPais, NombreCorto) VALUES ('MX', 'Mexico')"));
    db_.EjecutarSQL(QStringLiteral("INSERT INTO DireccionesPaises (idPais, NombreCorto) VALUES ('VE', 'Venezuela')"));
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DELETE FROM DireccionesEstados WHERE idPais IN ('MX', 'VE')")));
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
        "INSERT INTO DireccionesEstados (idPais, idEstado, Nombre, Principal) VALUES ('MX', 'JAL', 'Jalisco', 0), "
        "('MX', 'CDMX', 'Ciudad de México', 1), ('VE', 'ZUL', 'Zulia', 1)")));
  }
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  clsZelVuzazir zel;
  CompaniaEnMemoria compania;
};

TEST_P(OpcionesEnMotor, VariablesYEstadoDelEmisor) {
  EXPECT_EQ(EstadosMexicoCFDI::Leer(db_), (QStringList{QStringLiteral("Ciudad de México"), QStringLiteral("Jalisco")}));
  compania.valores[QStringLiteral("CFDI_EST")] = {0, QStringLiteral("JALISCO"), {}};
  {
    clsOpcionManager o(zel);
    frmOpcionesImpresoraFiscal f(zel, o, &db_);
    // A stored state selects its entry whatever its case.
    EXPECT_EQ(f.cmbEstadosMexico->currentText(), QStringLiteral("Jalisco"));
    EXPECT_TRUE(f.chk[8]->isChecked());
    EXPECT_FALSE(f.chk[9]->isChecked());
    f.chk[8]->setChecked(false);
    f.chk[9]->setChecked(true);
    ASSERT_TRUE(f.GuardarOpciones());
  }
  clsOpcionManager o(zel);
  const Config c = Config::Cargar(zel, o, &db_);
  EXPECT_FALSE(c.IncrementarCorrelativoInterno);
  EXPECT_TRUE(c.SolicitarNotaPie);
  // A state that is not in the list leaves the first one selected.
  compania.valores[QStringLiteral("CFDI_EST")] = {0, QStringLiteral("TEXAS"), {}};
  frmOpcionesImpresoraFiscal f(zel, o, &db_);
  EXPECT_EQ(f.cmbEstadosMexico->currentText(), QStringLiteral("Ciudad de México"));
  EXPECT_FALSE(f.chk[8]->isChecked());
  EXPECT_TRUE(f.chk[9]->isChecked());
}

// The issuer's state is chosen among Mexico's states: a new installation
// brings the 32 of them, Mexico City first, and a database made before them
// gets them from its upgrade, once however often it runs.
class EstadosDeMexico : public PruebaConEsquema {
 protected:
  QStringList estados() { return EstadosMexicoCFDI::Leer(db_); }
};

TEST_P(EstadosDeMexico, UnaInstalacionLosTraeYUnaAnteriorLosRecibe) {
  const QStringList nuevos = estados();
  ASSERT_EQ(nuevos.size(), 32);
  EXPECT_EQ(nuevos.first(), QStringLiteral("Ciudad de México"));
  for (const char* e : {"Jalisco", "Nuevo León", "Estado de México", "Yucatán", "Baja California Sur"})
    EXPECT_TRUE(nuevos.contains(QString::fromUtf8(e))) << e;

  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DELETE FROM DireccionesEstados WHERE idPais = 'MX'")));
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DELETE FROM DireccionesPaises WHERE idPais = 'MX'")));
  ASSERT_TRUE(estados().isEmpty());
  ASSERT_TRUE(EjecutarBloqueDosVeces(85, db(), motor()));
  EXPECT_EQ(estados(), nuevos);
}

VELMORA_EN_CADA_MOTOR(OpcionesEnMotor);
VELMORA_EN_CADA_MOTOR(EstadosDeMexico);

}  // namespace
