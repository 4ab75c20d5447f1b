// Report 102, the invoicing by item and customer: one row per line of each
// invoice or type-6 document of a realised, not voided sale of the report's
// company dated in the period (a sale with both once per document), the
// net of the line less its discounts; removed lines are left out; rows by
// document date, number and line. A credit note's lines stand under the
// invoice of the sale it returns, its own number beside them; numbers as
// the documents spell them. On each engine, through builder II's frame.
#include "PruebaAnalisis.h"

namespace analisis_prueba {
namespace {

const QStringList kColumnas{"cpoNUMEROFACTURA", "cpoNUMERONC", "cpoFECHAFACTURA", "cpoPEDIDO",   "cpoVENDEDOR",
                            "cpoCLIENTE",       "cpoITEM",     "cpoCANTIDAD",     "cpoMONTONETO"};

class FacturacionArticuloCliente : public PruebaAnalisis {
 protected:
  void SetUp() override {
    PruebaAnalisis::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    DiaDeVentas();
    // Sale 2 returns sale 1.
    sql(QStringLiteral("UPDATE Ventas SET idVentaAfectada = 1 WHERE idVenta = 2"));
  }
};

TEST_P(FacturacionArticuloCliente, UnaFilaPorLineaDeCadaDocumento) {
  const QString v = QStringLiteral("DEF: PREDETERMINADO");
  const QString c = QStringLiteral("DEF: CONSUMIDOR FINAL");
  struct Caso {
    const char* que;
    QDate desde, hasta;
    bool sinAlcance;
    QStringList filas;
  };
  const QList<Caso> casos{
      {"March of the default company: sale 2's return under its invoice, and its credit note under the invoice "
       "of the sale it returns",
       {2026, 3, 1},
       {2026, 3, 31},
       false,
       {"00011|NULL|2026-03-02 00:00|PED-1|" + v + "|" + c + "|A1: ARTICULO A1|2|90",
        "00011|NULL|2026-03-02 00:00|PED-1|" + v + "|" + c + "|A2: ARTICULO A2|1|45",
        "00012|NULL|2026-03-03 00:00|NULL|" + v + "|" + c + "|A1: ARTICULO A1|-1|-45",
        "00011|00013|2026-03-05 00:00|NULL|" + v + "|" + c + "|A1: ARTICULO A1|-1|-45"}},
      {"an empty company scope adds the other company's invoice",
       {2026, 3, 3},
       {2026, 3, 4},
       true,
       {"00012|NULL|2026-03-03 00:00|NULL|" + v + "|" + c + "|A1: ARTICULO A1|-1|-45",
        "00014|NULL|2026-03-04 00:00|NULL|" + v + "|" + c + "|A1: ARTICULO A1|7|700"}},
      {"the document's date decides, not the sale's", {2026, 3, 5}, {2026, 3, 5}, false,
       {"00011|00013|2026-03-05 00:00|NULL|" + v + "|" + c + "|A1: ARTICULO A1|-1|-45"}},
      {"a period without documents", {2026, 3, 20}, {2026, 3, 25}, false, {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    dialogos.desde = k.desde;
    dialogos.hasta = k.hasta;
    const auto r = Correr(102, 0, k.sinAlcance);
    ASSERT_TRUE(r->hecho) << r->c->Motivo.toStdString();
    EXPECT_EQ(Filas(*r->c, kColumnas), k.filas);
    EXPECT_EQ(r->c->DescripcionFiltro, dialogos.descriptor);
  }
  EXPECT_EQ(dialogos.campos.value(0), QStringLiteral("D.Fecha"));
  EXPECT_EQ(dialogos.posiciones.value(0), 7);
}

TEST_P(FacturacionArticuloCliente, CodigosConComillasSonSoloTexto) {
  // A customer whose code and name carry quotes and back-slashes is listed
  // as written.
  sqlv(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                      "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                      "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES (?, 1, ?, 0, 0, 0, 1, 0, 'DEF', 'DEF', "
                      "'DEF', 'DEF', 0)"),
       {QStringLiteral("O'B\\"), QStringLiteral("DON 'X'")});
  venta({.id = 7, .fecha = "2026-03-09 09:00:00", .cliente = "O'B\\"});
  linea({.id = 71, .venta = 7, .item = "A1", .cant = "1", .precio = "10"});
  Documento(17, 7, 0, 17, "2026-03-09 00:00:00");
  dialogos.desde = {2026, 3, 9};
  dialogos.hasta = {2026, 3, 9};
  const auto r = Correr(102);
  ASSERT_TRUE(r->hecho);
  EXPECT_EQ(Filas(*r->c, {"cpoCLIENTE", "cpoCODIGOCLIENTE", "cpoDESCRIPCIONCLIENTE"}),
            QStringList{QStringLiteral("O'B\\: DON 'X'|O'B\\|DON 'X'")});
}

TEST_P(FacturacionArticuloCliente, ModoGraficoEnlazaYCancelarNoEnlazaNada) {
  const auto grafico = Correr(102, 1);
  ASSERT_TRUE(grafico->hecho) << grafico->c->Motivo.toStdString();
  EXPECT_TRUE(grafico->c->DatosEnlazados);
  EXPECT_EQ(Enlazadas(*grafico, kColumnas), Filas(*grafico->c, kColumnas));

  const auto texto = Correr(102, 0);
  ASSERT_TRUE(texto->hecho);
  EXPECT_FALSE(texto->c->DatosEnlazados);

  dialogos.aceptarPeriodo = false;
  const auto cancelado = Correr(102, 1);
  EXPECT_FALSE(cancelado->hecho);
  EXPECT_FALSE(cancelado->c->DatosEnlazados);
  EXPECT_TRUE(cancelado->c->SQL.isEmpty());
  EXPECT_EQ(cancelado->diseno->Datos(), nullptr);
}

TEST_P(FacturacionArticuloCliente, ValoresQueNoTomaSonRechazados) {
  auto c = Contexto(102);
  c->Parametros.Entero(QStringLiteral("idVenta"), 1);
  EXPECT_FALSE(marco->Preparar(Reportes(), *c));
  EXPECT_TRUE(c->SQL.isEmpty());
  EXPECT_TRUE(dialogos.campos.isEmpty());
}

VELMORA_EN_CADA_MOTOR(FacturacionArticuloCliente);

}  // namespace
}  // namespace analisis_prueba
