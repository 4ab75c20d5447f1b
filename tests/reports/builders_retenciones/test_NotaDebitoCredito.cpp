// The debit and credit note of the accounts (49): the note's document
// found through the ledger row's origin code ("f") or the row itself
// ("o"), the company label shown only on a note of its own, the customer's
// data or, for a supplier's note, the supplier's (joined on the row's
// supplier), the amount printed without its sign in figures and words, the
// tax engine's columns as typed constant columns. On each engine.
#include "PruebaRetenciones.h"
#include "builders/RamaNotaDebitoCredito.h"
#include "engine/FuncionesVuzazir.h"
#include "numeros/TasaImpuesto.h"

namespace retenciones_prueba {
namespace {

using R = RamaNotaDebitoCredito;

class NotaDebitoCredito : public PruebaRetenciones {
 protected:
  void SetUp() override {
    PruebaRetenciones::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Cliente(QStringLiteral("C1"), 1);
    sql("UPDATE Clientes SET RIF = 'J-1', Representante = 'ANA', Direccion = 'CALLE 1', Telefonos = '0212', Fax = "
        "'0213', Observaciones = 'OBS', DiasCredito = 30, LimiteCredito = 500 WHERE idCliente = 'C1'");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, RIF, Representante, Direccion, Telefonos, DiasCredito) "
        "VALUES ('P1', 'ALFA', 'J-9', 'LUIS', 'AV 9', '0414', 15)");
    // 1204: a credit note of the invoice of sale 57; 1300: a debit note of
    // its own; 1400: a supplier's credit note of its own.
    sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, idCliente, idOrigenMovimientoCuenta, "
        "CodigoOrigen, Monto, MontoBruto, Concepto, Fecha) VALUES (1204, 'CXCOBRAR', 'C1', 'NCREDITO', 57, -116, "
        "-100, 'DEVOLUCION', '2026-05-02 10:00:00')");
    sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, idCliente, idOrigenMovimientoCuenta, "
        "CodigoOrigen, Monto, MontoBruto, Concepto, Fecha) VALUES (1300, 'CXCOBRAR', 'C1', 'NDEBITO', 0, 58, 50, "
        "'INTERESES', '2026-05-03 10:00:00')");
    sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, idProveedor, idOrigenMovimientoCuenta, "
        "CodigoOrigen, Monto, MontoBruto, Concepto, Fecha) VALUES (1400, 'CXPAGAR', 'P1', 'NCREDITO', 0, -23.2, -20, "
        "'DESCUENTO', '2026-05-04 10:00:00')");
    // The note of 57 (and its invoice); a document whose sale id happens
    // to be 1204's; the two notes of their own.
    sql("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, PrefijoNumero, Fecha, PieDocumento) VALUES (1, 57, "
        "6, 12, 'NC-', '2026-05-02 00:00:00', 'PIE 1'), (5, 57, 0, 11, 'F-', '2026-05-01 00:00:00', NULL), (4, "
        "1204, 6, 99, NULL, NULL, NULL), (2, 1300, 7, 13, NULL, NULL, NULL), (3, 1400, 8, 14, NULL, NULL, NULL)");
  }
  std::unique_ptr<ContextoCorridaReporte> Nota(qint64 movimiento, bool deFactura, qint64 tipo, const char* importe,
                                               const char* actor = nullptr, qint32 modo = 0, bool sinAlcance = false) {
    auto c = Contexto(R::kNota, modo, sinAlcance);
    c->Parametros.Entero(QStringLiteral("idMovimientoCuenta"), movimiento);
    c->Parametros.Indicador(QStringLiteral("DeFactura"), deFactura);
    c->Parametros.Entero(QStringLiteral("TipoNota"), tipo);
    c->Parametros.Importe(QStringLiteral("Importe"), *Monto::leerInvariante(QString::fromLatin1(importe)));
    if (actor) c->Parametros.Codigo(QStringLiteral("TipoActor"), QString::fromLatin1(actor));
    return c;
  }
  const QStringList nota{"cpoCODIGOCLIENTE",        "cpo_CLIENTE_NOMBRE",     "cpoCLIENTE_RIF",
                         "cpoCLIENTE_REPRESENTANTE", "cpoCLIENTE_DIASDECREDITO", "cpoCLIENTE_LIMITEDECREDITO",
                         "cpoCLIENTE_OBSERVACIONES", "cpoDOCUMENTO_NUMERO",    "cpoDOCUMENTO_PREFIJO",
                         "cpo_PIEDOCUMENTO",        "cpoCONCEPTO",            "cpoSUBTOTAL",
                         "cpoGRANTOTAL",            "cpoETIQUETATOTALNETO",   "cpoETIQUETATOTALGENERAL"};
};

TEST_P(NotaDebitoCredito, ElDocumentoDeLaNotaPorSuOrigenOPorElMovimiento) {
  const QString etiquetas = QStringLiteral("|NETO:|TOTAL GENERAL:");
  const QString c1 = QStringLiteral("C1|CLIENTE C1|J-1|ANA|30|500|OBS|");
  const struct {
    const char* nombre;
    qint64 movimiento;
    bool deFactura;
    qint64 tipo;
    const char* importe;
    const char* actor;
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      // "c f": the document of the row's origin, sale 57's credit note.
      {"c f", 1204, true, 6, "-116", "c", false, {c1 + "12|NC-|PIE 1|DEVOLUCION|100|116" + etiquetas}},
      // "c o": the document whose sale id is the row's own.
      {"c o", 1204, false, 6, "-116", nullptr, false, {c1 + "99|NULL|NULL|DEVOLUCION|100|116" + etiquetas}},
      {"nota propia", 1300, false, 7, "58", "c", false, {c1 + "13|NULL|NULL|INTERESES|50|58" + etiquetas}},
      // "p": the supplier of the row, joined on its own column.
      {"p", 1400, false, 8, "-23.2", "p", false,
       {"P1|ALFA|J-9|LUIS|15|NULL|NULL|14|NULL|NULL|DESCUENTO|20|23.2" + etiquetas}},
      {"p en mayúscula", 1400, false, 8, "-23.2", "P", false,
       {"P1|ALFA|J-9|LUIS|15|NULL|NULL|14|NULL|NULL|DESCUENTO|20|23.2" + etiquetas}},
      {"sin alcance de compañía", 1204, true, 6, "-116", "c", true,
       {c1 + "12|NC-|PIE 1|DEVOLUCION|100|116" + etiquetas}},
      // Another kind than the document's: nothing.
      {"otro tipo", 1204, true, 5, "-116", "c", false, {}},
      // A supplier's row read as a customer's: no customer, nothing.
      {"actor equivocado", 1400, false, 8, "-23.2", "c", false, {}},
      {"movimiento inexistente", 9999, false, 6, "1", "c", false, {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    auto c = Nota(k.movimiento, k.deFactura, k.tipo, k.importe, k.actor, 0, k.sinAlcance);
    ASSERT_TRUE(Construir(*c)) << c->Motivo.toStdString();
    EXPECT_EQ(Filas(*c, nota), k.filas);
  }
}

TEST_P(NotaDebitoCredito, ElMontoSinSignoEnCifrasYEnLetras) {
  auto negativo = Nota(1204, true, 6, "-116.5");
  auto positivo = Nota(1204, true, 6, "116.5");
  ASSERT_TRUE(Construir(*negativo)) << negativo->Motivo.toStdString();
  ASSERT_TRUE(Construir(*positivo)) << positivo->Motivo.toStdString();
  const QStringList columnas{"cpoGRANTOTAL", "cpoLETRASTOTALGENERAL", "cpoTITULODOCUMENTO", "cpoHEMOSAFECTADO"};
  const QString letras = FuncionesVuzazir::CifraEnLetrasMoneda(&app, *Monto::leerInvariante(u"116.5"), true);
  ASSERT_FALSE(letras.isEmpty());
  // The test's company has no fiscal identity: no document title.
  const QStringList esperadas{QStringLiteral("116.5|") + letras + QStringLiteral("|NULL|NULL")};
  EXPECT_EQ(Filas(*negativo, columnas), esperadas);
  EXPECT_EQ(Filas(*positivo, columnas), esperadas);
}

TEST_P(NotaDebitoCredito, LasColumnasDelMotorDeImpuestosVanTipadas) {
  auto c = Nota(1204, true, 6, "-116");
  c->Parametros.ColumnaConstante(QStringLiteral("cpoIMPUESTO_IMP_001"), QVariant::fromValue(Monto(16)));
  c->Parametros.ColumnaConstante(QStringLiteral("cpoIMPUESTO_SIG2_001"), QStringLiteral("IVA 'G' \\"));
  c->Parametros.ColumnaConstante(QStringLiteral("cpoIMPUESTO_ALI_001"),
                                 QVariant::fromValue(TasaImpuesto::desdeCienMillonesimas(16000000)));
  c->Parametros.ColumnaConstante(QStringLiteral("cpoIMPUESTO_VACIO_001"), QVariant());
  c->Parametros.ColumnaConstante(QStringLiteral("cpoIMPUESTO_TEXTO_001"), QStringLiteral("1; DROP TABLE Ventas"));
  // A column of the note's own is not repeated: its own value stands.
  c->Parametros.ColumnaConstante(QStringLiteral("cpoGRANTOTAL"), QVariant::fromValue(Monto(1)));
  ASSERT_TRUE(Construir(*c)) << c->Motivo.toStdString();
  EXPECT_EQ(Filas(*c, {"cpoIMPUESTO_IMP_001", "cpoIMPUESTO_SIG2_001", "cpoIMPUESTO_ALI_001", "cpoIMPUESTO_VACIO_001",
                       "cpoIMPUESTO_TEXTO_001", "cpoGRANTOTAL"}),
            QStringList{"16|IVA 'G' \\|0.16|NULL|1; DROP TABLE Ventas|116"});
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Ventas")), 0);
}

TEST_P(NotaDebitoCredito, LaEtiquetaDeCompaniaSoloEnUnaNotaPropiaYSeEnlazaEnModoGrafico) {
  for (qint32 modo : {0, 1})
    for (bool deFactura : {true, false}) {
      SCOPED_TRACE(QStringLiteral("modo %1, de factura %2").arg(modo).arg(deFactura).toStdString());
      auto diseno = Diseno({"cpoCONCEPTO"});
      auto c = Nota(1204, deFactura, 6, "-116", "c", modo);
      c->Diseno = diseno.get();
      ASSERT_TRUE(Construir(*c)) << c->Motivo.toStdString();
      EXPECT_EQ(diseno->Propiedad(QStringLiteral("lblCompania"), QStringLiteral("Visible")).toBool(), !deFactura);
      EXPECT_FALSE(c->SQL.isEmpty());
      EXPECT_EQ(c->DatosEnlazados, modo == 1);
      EXPECT_EQ(Enlazadas(*diseno, {"cpoCONCEPTO"}),
                modo == 1 ? QStringList{"DEVOLUCION"} : QStringList{"<nada enlazado>"});
    }
}

TEST_P(NotaDebitoCredito, ValoresHostilesRechazadosSinComponerNada) {
  EsperarRechazados(*segundo, R::kNota,
                    {{"movimiento como texto", [](ParametrosReporte& p) { p.Codigo("idMovimientoCuenta", "1204 OR 1=1"); }},
                     {"tipo como texto", [](ParametrosReporte& p) { p.Codigo("TipoNota", "6 OR 1=1"); }},
                     {"monto como texto", [](ParametrosReporte& p) { p.Codigo("Importe", "116,00"); }},
                     {"actor con comilla", [](ParametrosReporte& p) { p.Codigo("TipoActor", "c' OR '1'='1"); }},
                     {"columnas del motor como SQL", [](ParametrosReporte& p) { p.Codigo("Impuestos", "1 AS x,"); }},
                     {"alias con SQL", [](ParametrosReporte& p) { p.ColumnaConstante("cpoX, (SELECT 1)", 1); }}});
  // Admitted, refused by the branch with its reason.
  auto actor = Nota(1204, true, 6, "-116", "x");
  auto sinMonto = Contexto(R::kNota);
  sinMonto->Parametros.Entero(QStringLiteral("idMovimientoCuenta"), 1204);
  sinMonto->Parametros.Entero(QStringLiteral("TipoNota"), 6);
  auto sinTipo = Contexto(R::kNota);
  sinTipo->Parametros.Entero(QStringLiteral("idMovimientoCuenta"), 1204);
  sinTipo->Parametros.Importe(QStringLiteral("Importe"), Monto(1));
  auto sinMovimiento = Contexto(R::kNota);
  sinMovimiento->Parametros.Entero(QStringLiteral("TipoNota"), 6);
  sinMovimiento->Parametros.Importe(QStringLiteral("Importe"), Monto(1));
  for (ContextoCorridaReporte* c : {actor.get(), sinMonto.get(), sinTipo.get(), sinMovimiento.get()}) {
    EXPECT_FALSE(Construir(*c));
    EXPECT_FALSE(c->Motivo.isEmpty());
    EXPECT_TRUE(c->SQL.isEmpty());
  }
}

VELMORA_EN_CADA_MOTOR(NotaDebitoCredito);

}  // namespace
}  // namespace retenciones_prueba
