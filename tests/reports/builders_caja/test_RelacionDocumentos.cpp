// The relation of sales documents (45): the documents of the kind chosen,
// dated in the period, of realised sales of the program's current company;
// an annulled sale's with zero amounts, its mark and its count; the kind,
// then the period, each declinable. On each engine.
#include "PruebaCaja.h"
#include "builders/RamaRelacionDocumentos.h"

namespace caja_iii_prueba {
namespace {

// The expected amounts keep cpoGRANTOTAL equal to base plus taxes. An annulled sale shows twice:
// as the text ANUL to print and as a 1, against 0 for the others, which can be added up.
const QStringList kColumnas{"cpoFECHA",        "cpoCLIENTEDESCRIPCION", "cpoCLIENTERIF",
                            "cpoDOCUMENTO",    "cpoBASEIMPONIBLE",      "cpoIMPUESTOS",
                            "cpoGRANTOTAL",    "cpoANULADO",            "cpoANULADOCUENTA"};

// SetUp writes four sales and hangs documents from them, so a document is in or out by its own
// kind and date and by its sale's company and state. The tests script the kind first and then the
// period. No dates are set here: the expected rows and the text "Marzo 2026" rest on the period
// that dialogos already holds.
class RelacionDocumentos : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, RIF, DiasCredito, DiasTolerancia, "
                       "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                       "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES ('C1', 1, 'CLIENTE UNO', 'J-1', 0, 0, 0, "
                       "1, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)"));
    // Sale, company, customer, realised, annulled.
    venta(1, "DEF", "C1", true, false);
    // Sale 2 stores the same amounts as the others, so the zeros expected for it come from the
    // report and not from the data.
    venta(2, "DEF", "DEF", true, true);
    venta(3, "DEF", "C1", false, false);
    venta(4, "OTRA", "C1", true, false);
    // Document, sale, kind, number, prefix (SQL), date.
    documento(11, 1, 1, 7, "'NE-'", "2026-03-02");
    // Shares sale and day with document 11, so its kind alone, 0, which no choice in the prompt
    // leads to, keeps it out.
    documento(12, 1, 0, 8, "NULL", "2026-03-02");
    // Same day as 11, a lower number: listed first.
    documento(13, 2, 1, 6, "NULL", "2026-03-02");
    // Documents 14 and 15 have the right kind and date. Their sales leave them out: sale 3 is not
    // realised and sale 4 belongs to OTRA.
    documento(14, 3, 1, 9, "NULL", "2026-03-03");
    documento(15, 4, 1, 10, "NULL", "2026-03-03");
    // The last day of March is in; documents 17 and 18 fall one day outside either end of the
    // month.
    documento(16, 1, 1, 123456, "NULL", "2026-03-31");
    documento(17, 1, 1, 11, "NULL", "2026-04-01");
    documento(18, 1, 1, 12, "NULL", "2026-02-28");
    documento(21, 1, 2, 21, "'P'", "2026-03-05");
    documento(41, 1, 4, 41, "NULL", "2026-03-06");
    documento(61, 2, 6, 61, "NULL", "2026-03-07");
  }
  // The amounts are fixed: 100 - 5 - 1.5 gives the base of 93.5, and with 15.5 of taxes the total
  // is 109. The company code also serves as the branch code, so a new company needs a branch of
  // the same name, as OtraCompania creates.
  void venta(int id, const char* compania, const char* cliente, bool realizada, bool anulada) {
    sqlCon(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, Inv, idCliente, idUsuario, "
                          "VentaRealizada, CobroAdelantado, Anulado, FechaCreacion, FechaValidacion, SubTotal, "
                          "Descuentos, OtroDescuento, Impuestos, GranTotal) VALUES (?, ?, ?, 'DEF', ?, 'DEF', ?, 0, ?, "
                          "'2026-03-02 10:00:00', '2026-03-02 10:00:00', 100, 5, 1.5, 15.5, 109)"),
           {id, QString::fromLatin1(compania), QString::fromLatin1(compania), QString::fromLatin1(cliente),
            realizada ? 1 : 0, anulada ? 1 : 0});
  }
  // prefijo goes in as SQL, not as a bound value, so that NULL can be stored as a real null. A
  // caller giving text must therefore include the quotes, as in 'NE-'.
  void documento(int id, int venta, int tipo, int numero, const char* prefijo, const char* dia) {
    sql(QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, PrefijoNumero, Dia, Fecha) VALUES "
                       "(%1, %2, %3, %4, %5, '%6', '%6 00:00:00')")
            .arg(id)
            .arg(venta)
            .arg(tipo)
            .arg(numero)
            .arg(QLatin1String(prefijo), QLatin1String(dia)));
  }
};

// The position chosen is not the stored kind: choices 1, 2, 3 and 4 bring documents of Tipo 1, 2,
// 4 and 6. A change in the order of the options has to keep that pairing.
TEST_P(RelacionDocumentos, LosDocumentosDelTipoElegidoDelPeriodo) {
  // The number is padded to five digits behind the prefix: 7 with NE- gives NE-00007, and 6 with a
  // null prefix gives 00006 rather than a null.
  const QString anulado = QStringLiteral("2026-03-02 00:00|CLIENTE DEF|NULL|00006|0|0|0|ANUL|1");
  const QString nota = QStringLiteral("2026-03-02 00:00|CLIENTE UNO|J-1|NE-00007|93.5|15.5|109|NULL|0");
  // A number longer than the padding keeps its digits.
  const QString ultima = QStringLiteral("2026-03-31 00:00|CLIENTE UNO|J-1|123456|93.5|15.5|109|NULL|0");
  const struct {
    const char* nombre;
    qint32 opcion;
    bool sinAlcance;
    QStringList filas;
    const char* texto;
  } casos[] = {
      {"notas de entrega", 1, false, {anulado, nota, ultima}, "Notas de Entrega"},
      {"presupuestos",
       2,
       false,
       {QStringLiteral("2026-03-05 00:00|CLIENTE UNO|J-1|P00021|93.5|15.5|109|NULL|0")},
       "Presupuestos"},
      {"pedidos", 3, false, {QStringLiteral("2026-03-06 00:00|CLIENTE UNO|J-1|00041|93.5|15.5|109|NULL|0")}, "Pedidos"},
      {"notas de crédito",
       4,
       false,
       {QStringLiteral("2026-03-07 00:00|CLIENTE DEF|NULL|00061|0|0|0|ANUL|1")},
       "Notas de crédito"},
      // The program's company, whatever the scope of the run.
      {"sin alcance", 1, true, {anulado, nota, ultima}, "Notas de Entrega"},
  };
  // Customer DEF of the shipped rows has no tax number.
  sql(QStringLiteral("UPDATE Clientes SET Descripcion = 'CLIENTE DEF', RIF = NULL WHERE idCliente = 'DEF'"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    OpcionesGuionadas::Limpiar();
    OpcionesGuionadas::respuestas.push_back(c.opcion);
    dialogos.campos.clear();
    auto ctx = Contexto(RamaRelacionDocumentos::kRelacion, 0, c.sinAlcance);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    // The comparison includes the order: by date, then by number within the day, so 00006 precedes
    // NE-00007 although it was inserted later.
    EXPECT_EQ(Filas(*ctx, kColumnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QString::fromUtf8(c.texto) + QStringLiteral("\r\nMarzo 2026"));
    EXPECT_EQ(dialogos.campos, QStringList{"Documentos.Fecha"});
    ASSERT_EQ(OpcionesGuionadas::preguntas.size(), 1);
    const auto& p = OpcionesGuionadas::preguntas.first();
    EXPECT_EQ(p.titulo, QString::fromUtf8("¿Qué documento desea mostrar?"));
    EXPECT_EQ(p.opciones, (QStringList{QStringLiteral("Notas de Entrega"), QStringLiteral("Presupuestos"),
                                       QStringLiteral("Pedidos"), QString::fromUtf8("Notas de crédito")}));
    EXPECT_EQ(p.predeterminada, 1);
  }
}

// Such a code is not refused: the report is still built and simply has no rows. For the third
// code, an empty result means it was compared whole, as a value, and its quotes did not become
// part of the condition.
TEST_P(RelacionDocumentos, UnaCompaniaVaciaOConComillasNoDaNingunaVenta) {
  for (const char* codigo : {"", "   ", "DEF' OR '1'='1"}) {
    SCOPED_TRACE(codigo);
    // Set before Contexto is called, so the code is already in place when the run is prepared and
    // built.
    app.Compania_().Codigo = QString::fromLatin1(codigo);
    OpcionesGuionadas::Limpiar();
    OpcionesGuionadas::respuestas.push_back(1);
    auto ctx = Contexto(RamaRelacionDocumentos::kRelacion);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_TRUE(Filas(*ctx, kColumnas).isEmpty());
  }
}

// periodos is the number of times the period is asked. A kind declined, or a 5 when there are four
// options, ends the run before that question, so 0; a period declined has been asked once.
TEST_P(RelacionDocumentos, UnTipoOUnPeriodoDeclinadosNoDejanNada) {
  const struct {
    const char* que;
    qint32 opcion;
    bool periodo;
    int periodos;
  } casos[] = {{"tipo", 0, true, 0}, {"fuera de la lista", 5, true, 0}, {"período", 1, false, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    OpcionesGuionadas::Limpiar();
    OpcionesGuionadas::respuestas.push_back(c.opcion);
    dialogos.campos.clear();
    dialogos.aceptarPeriodo = c.periodo;
    const Corrida r = Correr(RamaRelacionDocumentos::kRelacion, 1, QStringLiteral("cpoDOCUMENTO"));
    NadaPreparado(r);
    EXPECT_EQ(dialogos.campos.size(), c.periodos);
  }
}

TEST_P(RelacionDocumentos, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    OpcionesGuionadas::respuestas.push_back(1);
    const Corrida r = Correr(RamaRelacionDocumentos::kRelacion, modo, QStringLiteral("cpoDOCUMENTO"));
    ASSERT_TRUE(r.hecho) << r.ctx->Motivo.toStdString();
    EXPECT_FALSE(r.ctx->SQL.isEmpty());
    EXPECT_EQ(r.ctx->DatosEnlazados, modo == 1);
    if (modo != 1) continue;
    QString error;
    ASSERT_TRUE(r.diseno->Ejecutar(error)) << error.toStdString();
    // The text printed is the finished document number, in the order of the rows, with the
    // annulled sale's document first.
    EXPECT_EQ(Impreso(*r.diseno, QStringLiteral("cpoDOCUMENTO")), (QStringList{"00006", "NE-00007", "123456"}));
  }
}

TEST_P(RelacionDocumentos, NadaQueElProgramaEnvieYNingunaPreguntaConUnaTransaccionAbierta) {
  EsperarRechazados(marco, RamaRelacionDocumentos::kRelacion,
                    {{"tipo como texto", [](ParametrosReporte& p) { p.Codigo("Tipo", "1) OR (1=1"); }},
                     {"condición", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }},
                     {"compañía", [](ParametrosReporte& p) { p.Codigo("idCompania", "OTRA"); }}});
  // A valid kind is ready, so a prompt shown during the open transaction would be answered and
  // recorded instead of passing unnoticed.
  OpcionesGuionadas::respuestas.push_back(1);
  SinPreguntasEnTransaccion(RamaRelacionDocumentos::kRelacion);
}

VELMORA_EN_CADA_MOTOR(RelacionDocumentos);

}  // namespace
}  // namespace caja_iii_prueba
