// The check that a bank reference is not used yet, on each engine, over
// the bank movements themselves: documents that are the reference or end
// with it after a separator (never a longer number that ends the same),
// only the session company's, the reference's wildcards and quotes taken as
// letters, the 20 newest, every column the list shows, and the answer.
#include <gtest/gtest.h>

#include "caja/MovimientosCaja.h"
#include "ui/FixtureDialogosBancos.h"

namespace {

// Inserts bank movements with chosen documents, searches them through MovimientosCaja and compares
// the ids or columns that come back. encontrados builds a new MovimientosCaja from the current
// session for each search, so changing sesion_.idCompania is enough to search as another company.
// The last test goes one level up, to the check that shows the matches and returns the user's
// answer, with duplicados_ giving that answer and recording what was shown.
class ReferenciaDuplicada : public PruebaDialogosBancos {
 protected:
  void SetUp() override {
    PruebaDialogosBancos::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before the accounts are inserted.
    if (IsSkipped() || HasFatalFailure()) return;
    cuentaBancaria("CB-1");
    cuentaBancaria("CB-OTRA", "OTRA");
  }
  // Keeps the order of the search, so comparing with a list of ids checks the sorting as well. The
  // search must return true even when nothing matches; finding nothing is not a failure.
  std::vector<qint32> encontrados(const QString& referencia) {
    std::vector<IVentanasCaja::MovimientoBanco> v;
    EXPECT_TRUE(MovimientosCaja(db_, sesion_).MovimientosBancoConReferencia(referencia, v));
    std::vector<qint32> ids;
    for (const auto& m : v) ids.push_back(m.idMovimiento);
    return ids;
  }
};

TEST_P(ReferenciaDuplicada, SeListanLosDocumentosQueTerminanEnLaReferenciaDeLaCompania) {
  const qint32 exacto = movimientoBanco({.documento = "123"});
  const qint32 conPrefijo = movimientoBanco({.documento = "CHQ-123"});
  // Ends in 123, but a 0 comes before it instead of a separator, so it must stay out.
  movimientoBanco({.documento = "CHQ-00123"});
  movimientoBanco({.documento = "1234"});
  movimientoBanco({.documento = "X-123", .compania = "OTRA", .idCB = "CB-OTRA"});
  // Annulled movements still count as using their reference, and this one is expected first as the
  // newest of the three.
  const qint32 anulado = movimientoBanco({.documento = "ANUL-123", .anulado = true});
  const qint32 porciento = movimientoBanco({.documento = "A-%B"});
  // Would be found by "%B" if the percent sign worked as a wildcard; "A-YB" plays the same part
  // for the underscore.
  movimientoBanco({.documento = "A-XB"});
  const qint32 guion = movimientoBanco({.documento = "A-_B"});
  movimientoBanco({.documento = "A-YB"});
  const qint32 comilla = movimientoBanco({.documento = "O-'R"});
  const qint32 escape = movimientoBanco({.documento = "T-!1"});
  movimientoBanco({.documento = "T-11"});
  const qint32 solaOtra = movimientoBanco({.documento = "SOLO-OTRA", .compania = "OTRA", .idCB = "CB-OTRA"});

  struct Caso {
    const char* referencia;
    std::vector<qint32> ids;
  };
  // Ids are listed newest first. A lone "%" finds nothing: read as a wildcard it would match every
  // document, but as a letter no document ends in it.
  const std::vector<Caso> casos = {
      {"123", {anulado, conPrefijo, exacto}},
      {"%B", {porciento}},
      {"_B", {guion}},
      {"'R", {comilla}},
      {"!1", {escape}},
      {"%", {}},
      {"SOLO-OTRA", {}},
      {"99'; DELETE FROM MovimientoBancos; --", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.referencia);
    EXPECT_EQ(encontrados(QString::fromUtf8(c.referencia)), c.ids);
  }
  (void)solaOtra;
  // All 14 rows inserted above are still there, so the reference carrying a DELETE was searched as
  // text and not run.
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoBancos")), 14);

  // The other company finds its own, and none of this one's.
  sesion_.idCompania = QStringLiteral("OTRA");
  EXPECT_EQ(encontrados(QStringLiteral("SOLO-OTRA")), std::vector<qint32>({solaOtra}));
  EXPECT_EQ(encontrados(QStringLiteral("CHQ-123")), std::vector<qint32>());
}

// A shift's card batch "001" is no duplicate of transfer "TR-88001": the
// reference must be the document's whole last word.
TEST_P(ReferenciaDuplicada, UnNumeroQueSoloTerminaIgualNoEsLaMismaReferencia) {
  struct Caso {
    const char* documento;
    const char* referencia;
    bool duplicada;
  };
  // Hyphen, space, slash and hash count as separators, while letters, digits and nothing at all
  // between do not. Case is ignored, so "ch-r57" matches "R57". In "X_%" the reference "_%"
  // follows an X directly and fails; "X-_%" has the hyphen and passes.
  const std::vector<Caso> casos = {
      {"TR-88001", "001", false}, {"001", "001", true},      {"LOTE 001", "001", true},
      {"CH-R57", "R57", true},    {"CHR57", "R57", false},   {"ch-r57", "R57", true},
      {"TDC/4512", "4512", true}, {"A4512", "4512", false},  {"REF#9", "9", true},
      {"X_%", "_%", false},       {"X-_%", "_%", true},      {"TR-88001", "8001", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.documento) + " / " + c.referencia);
    // Several documents would answer to another pair's reference, such as "001" and "LOTE 001", so
    // each pair runs on an empty table.
    db_.EjecutarSQL(QStringLiteral("DELETE FROM MovimientoBancos"));
    const qint32 id = movimientoBanco({.documento = c.documento});
    EXPECT_EQ(encontrados(QString::fromUtf8(c.referencia)),
              c.duplicada ? std::vector<qint32>{id} : std::vector<qint32>{});
  }
}

TEST_P(ReferenciaDuplicada, CadaMovimientoTraeLoQueLaListaMuestra) {
  movimientoBanco({.documento = "DEP-77", .operacion = "DEPCHQ", .monto = "1500.1234",
                   .fecha = "2026-03-09 10:30:00", .beneficiario = "JUAN PEREZ", .info = "DEPOSITO"});
  movimientoBanco({.documento = "TR-77", .operacion = "TRA", .monto = "-20"});
  std::vector<IVentanasCaja::MovimientoBanco> v;
  ASSERT_TRUE(MovimientosCaja(db_, sesion_).MovimientosBancoConReferencia(QStringLiteral("77"), v));
  ASSERT_EQ(v.size(), 2u);
  // The movement inserted second comes first.
  EXPECT_EQ(v[0].Documento, QStringLiteral("TR-77"));
  // The sign is kept: money going out is listed as a negative amount.
  EXPECT_EQ(v[0].Monto, -Monto(20));
  // Columns not given on insertion arrive as empty text.
  EXPECT_TRUE(v[0].Beneficiario.isEmpty());
  EXPECT_TRUE(v[0].InfoAdic.isEmpty());
  EXPECT_EQ(v[1].Documento, QStringLiteral("DEP-77"));
  EXPECT_EQ(v[1].idCB, QStringLiteral("CB-1"));
  EXPECT_EQ(v[1].idOperacionBanco, QStringLiteral("DEPCHQ"));
  // The amount is written in ten-thousandths, 1500.1234 x 10000 = 15001234, so losing any of the
  // four decimals would fail.
  EXPECT_EQ(v[1].Monto, Monto::desdeDiezmilesimas(15001234));
  EXPECT_EQ(v[1].Fecha, QDateTime(QDate(2026, 3, 9), QTime(10, 30)));
  EXPECT_EQ(v[1].Beneficiario, QStringLiteral("JUAN PEREZ"));
  EXPECT_EQ(v[1].InfoAdic, QStringLiteral("DEPOSITO"));
}

TEST_P(ReferenciaDuplicada, SeMuestranLosVeinteMasNuevosYLaRespuestaEsLaDelUsuario) {
  std::vector<qint32> ids;
  // The pointer from constData stays valid because the temporary bytes live until the whole
  // push_back expression ends.
  for (int i = 0; i < 25; ++i)
    ids.push_back(movimientoBanco({.documento = QStringLiteral("LOTE-%1-Z9").arg(i).toUtf8().constData()}));
  const std::vector<qint32> lista = encontrados(QStringLiteral("Z9"));
  ASSERT_EQ(lista.size(), 20u);
  EXPECT_EQ(lista.front(), ids.back());
  // With 25 inserted, the 20 newest are ids[24] down to ids[5]; the five oldest are dropped.
  EXPECT_EQ(lista.back(), ids[5]);

  MovimientosCaja m(db_, sesion_);
  duplicados_.continuar = false;
  // Matches exist, so the result is the user's answer: false here, true once continuar changes.
  EXPECT_FALSE(m.VerificarReferenciaBancariaDuplicada(nullptr, QStringLiteral("Z9")));
  ASSERT_EQ(duplicados_.mostrados.size(), 1u);
  EXPECT_EQ(duplicados_.mostrados[0].first, QStringLiteral("Z9"));
  EXPECT_EQ(duplicados_.mostrados[0].second.size(), 20u);
  duplicados_.continuar = true;
  EXPECT_TRUE(m.VerificarReferenciaBancariaDuplicada(nullptr, QStringLiteral("Z9")));
  // Nothing carries it, or nothing was typed: nothing is shown.
  duplicados_.mostrados.clear();
  // With a refusal ready, a true result can only come from not asking at all.
  duplicados_.continuar = false;
  EXPECT_TRUE(m.VerificarReferenciaBancariaDuplicada(nullptr, QStringLiteral("NADA")));
  EXPECT_TRUE(m.VerificarReferenciaBancariaDuplicada(nullptr, QStringLiteral("  ")));
  EXPECT_TRUE(duplicados_.mostrados.empty());
}

VELMORA_EN_CADA_MOTOR(ReferenciaDuplicada);

}  // namespace
