// The customer sales history (92) and the item purchase-sale history (93)
// through builder II: the record from the caller or from the prompt, then
// the period; each line once with its sale's document (the invoice, else
// the credit note), newest first; voided or unrealised entries and sales,
// removed lines and invalid movements left out; the company and branch of
// the run. Cancelled prompts bind nothing; codes are bound, never SQL.
#include "PruebaHistoricos.h"

namespace historicos_prueba {
namespace {

// Holds the rows both reports are read from. They centre on customer C1 and item A: a few rows
// must appear, and nearly every other row breaks one condition, so a wrongly listed line points to
// the filter that let it in. The expected rows, the counts of 4 and 3 and the document numbers in
// the tests below all depend on these values, so a changed row here means retracing them.
class Historicos : public PruebaHistoricos {
 protected:
  // Rows go in from the records that are referred to towards those that refer to them: customers,
  // items and supplier, then sales with their documents, goods entries, and last the stock lines
  // that point to a sale or an entry.
  void DatosPrevios() override {
    OtraCompania();
    // O'K carries a quote on purpose, so the id has to travel as a bound value both here and in
    // the report. C2 gets no sale below.
    for (const char* c : {"C1", "O'K", "C2"}) {
      const QString id = QString::fromUtf8(c);
      sqlCon(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                            "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                            "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES (?, 1, ?, 0, 0, 0, 1, 0, 'DEF', "
                            "'DEF', 'DEF', 'DEF', 0)"),
             {id, QStringLiteral("CLIENTE ") + id});
    }
    for (const char* i : {"A", "B", "A'B"}) {
      const QString id = QString::fromUtf8(i);
      sqlCon(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, ?)"),
             {id, QStringLiteral("ARTICULO ") + id});
    }
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'PROVEEDOR UNO')"));

    // Sales: id, company, customer, day, realised, voided.
    const struct {
      int id;
      const char* compania;
      const char* cliente;
      const char* fecha;
      int realizada, anulada;
    } ventas[] = {
        {1, "DEF", "C1", "2026-03-02 10:00:00", 1, 0},  // an invoice and a credit note
        {2, "DEF", "C1", "2026-03-10 09:00:00", 1, 0},  // a credit note only
        {3, "DEF", "C1", "2026-03-15 09:00:00", 1, 1},  // voided
        {4, "DEF", "C1", "2026-03-20 09:00:00", 0, 0},  // not realised
        {5, "DEF", "C1", "2026-04-01 00:00:00", 1, 0},  // after the period
        {6, "OTRA", "C1", "2026-03-12 09:00:00", 1, 0},  // another company
        {7, "DEF", "O'K", "2026-03-05 09:00:00", 1, 0},
        {8, "DEF", "C1", "2026-03-31 23:30:00", 1, 0},  // the period's last day
    };
    // The company code also serves as the branch, so sale 6 differs from the run's scope in both.
    // Creation and validation take the same moment; the customer history asks its period on the
    // validation date.
    for (const auto& v : ventas)
      sqlCon(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, idCliente, idUsuario, "
                            "VentaRealizada, CobroAdelantado, Anulado, FechaCreacion, FechaValidacion) VALUES (?, ?, "
                            "?, ?, 'DEF', ?, 0, ?, ?, ?)"),
             {v.id, QLatin1String(v.compania), QLatin1String(v.compania), QString::fromUtf8(v.cliente), v.realizada,
              v.anulada, QLatin1String(v.fecha), QLatin1String(v.fecha)});
    // Documents: id, sale, type, number.
    const int documentos[][4] = {{11, 1, 6, 601}, {10, 1, 0, 101}, {12, 1, 0, 102}, {20, 2, 6, 602}, {80, 8, 1, 801}};
    // Sale 1 has three documents, with credit note 601 listed first, yet each of its lines must
    // come out once and with invoice 101: an invoice goes before a credit note, and 101 before
    // 102. Sale 2 has only credit note 602, so that is shown. Sale 8 has only a type 1 document,
    // which is neither, so its document reads NULL.
    for (const auto& d : documentos)
      sqlCon(QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, Dia, Fecha) VALUES (?, ?, ?, "
                            "?, '2026-03-02', '2026-03-02')"),
             {d[0], d[1], d[2], d[3]});
    // Goods entries: id, realised, voided, document.
    const struct {
      int id, realizada, anulada;
      const char* documento;
    } entradas[] = {{1, 1, 0, "F-77"}, {2, 1, 1, "F-78"}, {3, 0, 0, "F-79"}};
    // Each entry is created on 1 March, while its lines are dated from 3 March on. The item
    // history must show the line's own date, as the expected row of 3 March 08:00 does.
    for (const auto& e : entradas)
      sqlCon(QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, idCompania, idSedeCompania, Inv, idProveedor, "
                            "MovimientoRealizado, Anulado, Documento, FechaCreacion) VALUES (?, 'DEF', 'DEF', 'DEF', "
                            "'P1', ?, ?, ?, '2026-03-01')"),
             {e.id, e.realizada, e.anulada, QLatin1String(e.documento)});

    // Lines: id, company, kind, day, item, sale, entry (0: none), quantity,
    // price, discount, cost, valid, voided, removed.
    const struct {
      int id;
      const char* compania;
      int tipo;
      const char* fecha;
      const char* item;
      int venta, ingreso;
      // Amounts are written as decimal text and bound that way, so 50.5 reaches the database
      // without passing through a floating-point value here.
      const char* cant;
      const char* precio;
      const char* descuento;
      const char* costo;
      int valido, anulado, quitado;
    } lineas[] = {
        {101, "DEF", 2, "2026-03-02 10:00:00", "A", 1, 0, "2", "100", "10", "60", 1, 0, 0},
        {102, "DEF", 2, "2026-03-02 10:00:00", "B", 1, 0, "1", "50.5", "0", "30", 1, 0, 0},
        {103, "DEF", 2, "2026-03-02 10:00:00", "B", 1, 0, "9", "9", "0", "9", 1, 0, 1},  // removed
        {201, "DEF", 2, "2026-03-10 09:00:00", "A", 2, 0, "1", "40", "0", "30", 1, 0, 0},
        {301, "DEF", 2, "2026-03-15 09:00:00", "A", 3, 0, "1", "40", "0", "30", 1, 0, 0},
        {401, "DEF", 2, "2026-03-20 09:00:00", "A", 4, 0, "1", "40", "0", "30", 1, 0, 0},
        {501, "DEF", 2, "2026-04-01 00:00:00", "A", 5, 0, "1", "40", "0", "30", 1, 0, 0},
        {601, "OTRA", 2, "2026-03-12 09:00:00", "A", 6, 0, "3", "120", "0", "90", 1, 0, 0},
        {701, "DEF", 2, "2026-03-05 09:00:00", "B", 7, 0, "1", "50", "5", "30", 1, 0, 0},
        {801, "DEF", 2, "2026-03-31 23:30:00", "B", 8, 0, "4", "200", "0", "120", 1, 0, 0},
        // The item's entries: realised, voided, not realised.
        {901, "DEF", 0, "2026-03-03 08:00:00", "A", 0, 1, "5", "0", "0", "250", 1, 0, 0},
        {902, "DEF", 0, "2026-03-04 08:00:00", "A", 0, 2, "5", "0", "0", "250", 1, 0, 0},
        {903, "DEF", 0, "2026-03-04 09:00:00", "A", 0, 3, "5", "0", "0", "250", 1, 0, 0},
        // A line that is no longer valid, an adjustment, another item.
        {904, "DEF", 0, "2026-03-05 08:00:00", "A", 0, 1, "5", "0", "0", "250", 0, 0, 0},
        {905, "DEF", 5, "2026-03-06 08:00:00", "A", 0, 0, "5", "0", "0", "250", 1, 0, 0},
        {906, "DEF", 0, "2026-03-07 08:00:00", "A'B", 0, 1, "7", "0", "0", "70", 1, 0, 0},
    };
    for (const auto& l : lineas)
      sqlCon(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idCompania, idSedeCompania, "
                            "Inv, Tipo, Fecha, idItem, idUnidad, idVenta, idIngreso, Cant, PrecioTotalNeto, "
                            "DescuentoTotalNeto, CostoTotalNeto, Valido, Anulado, Quitado) VALUES (?, ?, ?, 'DEF', ?, "
                            "?, ?, 'DEF', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {l.id, QLatin1String(l.compania), QLatin1String(l.compania), l.tipo, QLatin1String(l.fecha),
              QString::fromUtf8(l.item), l.venta ? QVariant(l.venta) : QVariant(QMetaType::fromType<int>()),
              l.ingreso ? QVariant(l.ingreso) : QVariant(QMetaType::fromType<int>()), QLatin1String(l.cant),
              QLatin1String(l.precio), QLatin1String(l.descuento), QLatin1String(l.costo), l.valido, l.anulado,
              l.quitado});
  }
};

const QStringList kColumnas92{"cpoCODIGO", "cpoCODIGOVENTA", "cpoUnidad", "cpoDESCRIPCION", "cpoFECHA",
                              "cpoDOCUMENTO", "cpoCANT", "cpoPRECIO", "cpoMENOSDESCUENTO"};
// Sales and entries share these columns. The code and description are the customer's for a sale
// and the supplier's for an entry, and only the document column of the row's own kind is filled.
// The price is the amount less discount for a sale (100 - 10 = 90) and the cost for an entry
// (250).
const QStringList kColumnas93{"cpoTipo",     "cpoCODIGO", "cpoDESCRIPCION", "cpoFECHA", "cpoCODIGOMOVIMIENTO",
                              "cpoDOCUMENTOENTRADA", "cpoDOCUMENTOVENTA", "cpoUNIDAD", "cpoCANT", "cpoPRECIO"};

TEST_P(Historicos, CadaRenglonUnaVezConSuDocumentoDelMasNuevoAlMasViejo) {
  // Dated 23:30 on the last day of March, this line is lost if the period ends at that day's
  // midnight.
  const QString s8 = QStringLiteral("B|8|DEF|ARTICULO B|2026-03-31 23:30|NULL|4|200|200");
  const QString s6 = QStringLiteral("A|6|DEF|ARTICULO A|2026-03-12 09:00|NULL|3|120|120");
  const QString s2 = QStringLiteral("A|2|DEF|ARTICULO A|2026-03-10 09:00|602|1|40|40");
  const QString s1a = QStringLiteral("A|1|DEF|ARTICULO A|2026-03-02 10:00|101|2|100|90");
  const QString s1b = QStringLiteral("B|1|DEF|ARTICULO B|2026-03-02 10:00|101|1|50.5|50.5");
  const QString v1 = QStringLiteral("VENTA|C1|CLIENTE C1|2026-03-02 10:00|1|NULL|101|DEF|2|90");
  // Of item A's entry lines only 901 qualifies: 902 hangs from a voided entry, 903 from an
  // unrealised one, 904 is no longer valid and 905 is an adjustment.
  const QString e1 = QStringLiteral("ENTRADA|P1|PROVEEDOR UNO|2026-03-03 08:00|1|F-77|NULL|DEF|5|250");
  const QString v2 = QStringLiteral("VENTA|C1|CLIENTE C1|2026-03-10 09:00|2|NULL|602|DEF|1|40");
  const QString v6 = QStringLiteral("VENTA|C1|CLIENTE C1|2026-03-12 09:00|6|NULL|NULL|DEF|3|120");
  const char* k92 = "idCliente|SELECT idCliente FROM Clientes|Seleccionar Cliente";
  // The item list filters active and visible items in its own query, so its standard search is
  // asked without the active-only flag. The customer list has no condition and relies on that flag
  // instead, hence 2|0 here and 0|1 for customers further down.
  const char* k93 = "idItem|SELECT idItem FROM Items WHERE Activo = 1 AND Oculto = 0|Seleccionar Item";
  const struct {
    const char* nombre;
    int reporte;
    // Where the code comes from matters for quotes: one picked at the prompt may contain them and
    // is simply looked up, so the case with a condition succeeds with no rows. The same text
    // handed over by the caller is refused, as a later test checks.
    const char* codigo;  // nullptr: asked, and answered with elegido
    const char* elegido;
    bool sinAlcance;
    QStringList filas;
    const char* filtro;
    const char* pedido;  // the prompt's key, list query and title
  } casos[] = {
      {"92 del llamador", 92, "C1", nullptr, false, {s8, s2, s1a, s1b}, "Cliente: C1\r\nMarzo 2026", nullptr},
      {"92 sin compañía", 92, "C1", nullptr, true, {s8, s6, s2, s1a, s1b}, "Cliente: C1\r\nMarzo 2026", nullptr},
      {"92 pedido", 92, nullptr, "C1", false, {s8, s2, s1a, s1b}, "Cliente: C1\r\nMarzo 2026", k92},
      {"92 elegido con comilla", 92, nullptr, "O'K", false, {"B|7|DEF|ARTICULO B|2026-03-05 09:00|NULL|1|50|45"},
       "Cliente: O'K\r\nMarzo 2026", k92},
      {"92 elegido con una condición", 92, nullptr, "C1' OR '1'='1", false, {}, "Cliente: C1' OR '1'='1\r\nMarzo 2026",
       k92},
      {"93 del llamador", 93, "A", nullptr, false, {v2, e1, v1}, "Item: A\r\nMarzo 2026", nullptr},
      {"93 sin compañía", 93, "A", nullptr, true, {v6, v2, e1, v1}, "Item: A\r\nMarzo 2026", nullptr},
      {"93 pedido", 93, nullptr, "A", false, {v2, e1, v1}, "Item: A\r\nMarzo 2026", k93},
      {"93 elegido con comilla", 93, nullptr, "A'B", false,
       {"ENTRADA|P1|PROVEEDOR UNO|2026-03-07 08:00|1|F-77|NULL|DEF|7|70"}, "Item: A'B\r\nMarzo 2026", k93},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The script also records what was asked. Without a fresh one, and without emptying the
    // application's lists, the exact comparisons below would still see the previous case's
    // questions.
    dialogos = GuionDialogos{};
    app.pedidosElemento.clear();
    app.busquedas.clear();
    // A case with the caller's code leaves an empty string here, not an empty optional, because
    // the optional is dereferenced below to decide which code was used.
    app.elemento = c.elegido ? QString::fromUtf8(c.elegido) : QString();
    const QString campo = c.reporte == 92 ? QStringLiteral("idCliente") : QStringLiteral("idItem");
    const Corrida r = Correr(c.reporte, 0, c.sinAlcance, [&](ParametrosReporte& p) {
      if (c.codigo) p.Codigo(campo, QString::fromUtf8(c.codigo));
    });
    ASSERT_TRUE(r.resultado) << r.ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*r.ctx, c.reporte == 92 ? kColumnas92 : kColumnas93), c.filas);
    EXPECT_EQ(r.ctx->DescripcionFiltro, QString::fromUtf8(c.filtro));
    // The period on the report's own date column, the seventh preset first.
    EXPECT_EQ(dialogos.campos, QStringList{c.reporte == 92 ? QStringLiteral("V.FechaValidacion")
                                                            : QStringLiteral("M.Fecha")});
    EXPECT_EQ(dialogos.posiciones, QList<int>{7});
    if (c.pedido) {
      EXPECT_EQ(app.pedidosElemento, QStringList{QString::fromUtf8(c.pedido)});
      EXPECT_EQ(app.busquedas, QStringList{c.reporte == 92 ? QStringLiteral("0|1") : QStringLiteral("2|0")});
    } else {
      EXPECT_TRUE(app.pedidosElemento.isEmpty());
    }
    // The code is bound, never in the text.
    const QString codigo = app.elemento->isEmpty() ? QString::fromUtf8(c.codigo) : *app.elemento;
    // The opening quote is part of the search because a bare code such as A occurs in the
    // statement's ordinary words. What must not appear is the code as a literal.
    EXPECT_FALSE(r.ctx->SQL.contains(u'\'' + codigo)) << codigo.toStdString();
    EXPECT_FALSE(r.ctx->SQL.contains(QLatin1String("OR '1'")))
        << r.ctx->SQL.toStdString();
  }
}

// A cancel and a refusal both return false with nothing bound; the reason tells them apart. Here
// it must stay empty, since the user chose to stop, while a refused value has to leave one.
TEST_P(Historicos, UnPedidoOUnPeriodoCanceladoNoEnlazaNada) {
  const struct {
    const char* nombre;
    int reporte;
    bool conCodigo;
    // No value stands for a prompt closed without a choice. An empty or blank choice must end the
    // run in the same way.
    std::optional<QString> elemento;
    bool periodo;
  } casos[] = {
      {"92 sin elegir", 92, false, std::nullopt, true},
      {"92 elegido vacío", 92, false, QString(), true},
      {"92 periodo cancelado", 92, true, QStringLiteral("C1"), false},
      {"93 sin elegir", 93, false, std::nullopt, true},
      {"93 elegido en blanco", 93, false, QStringLiteral("  "), true},
      {"93 periodo cancelado", 93, false, QStringLiteral("A"), false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    dialogos = GuionDialogos{};
    // Set after the reset, which would otherwise put the script's default answer back.
    dialogos.aceptarPeriodo = c.periodo;
    app.elemento = c.elemento;
    const QString campo = c.reporte == 92 ? QStringLiteral("idCliente") : QStringLiteral("idItem");
    const Corrida r = Correr(c.reporte, 1, false, [&](ParametrosReporte& p) {
      if (c.conCodigo) p.Codigo(campo, QStringLiteral("C1"));
    });
    EsperarNadaEnlazado(r);
    EXPECT_TRUE(r.ctx->Motivo.isEmpty()) << r.ctx->Motivo.toStdString();
    // Without a record no period is asked.
    EXPECT_EQ(dialogos.campos.size(), c.elemento && !c.elemento->trimmed().isEmpty() ? 1 : 0);
  }
}

// A parameter must have the declared name, the declared kind and a plain code as its value. The
// cases break one of these at a time: a number or display text under the right name, a name the
// report does not take, which includes the other report's key, and a quote or semicolon inside the
// code.
TEST_P(Historicos, ValoresAjenosRechazadosAntesDePreguntar) {
  const struct {
    const char* nombre;
    int reporte;
    std::function<void(ParametrosReporte&)> poner;
  } casos[] = {
      {"92 un número por código", 92, [](ParametrosReporte& p) { p.Entero(QStringLiteral("idCliente"), 5); }},
      {"92 un texto no declarado", 92,
       [](ParametrosReporte& p) { p.Codigo(QStringLiteral("Condicion"), QStringLiteral("1=1")); }},
      {"93 un texto mostrado por código", 93,
       [](ParametrosReporte& p) { p.TextoMostrado(QStringLiteral("idItem"), QStringLiteral("A")); }},
      {"92 un código con comilla", 92,
       [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idCliente"), QStringLiteral("C1' OR '1'='1")); }},
      {"93 un código con punto y coma", 93,
       [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idItem"), QStringLiteral("A; DELETE FROM Items")); }},
      {"93 el código de otro registro", 93,
       [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idCliente"), QStringLiteral("C1")); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    dialogos = GuionDialogos{};
    app.pedidosElemento.clear();
    const Corrida r = Correr(c.reporte, 1, false, c.poner);
    EsperarNadaEnlazado(r);
    EXPECT_FALSE(r.ctx->Motivo.isEmpty());
    EXPECT_TRUE(dialogos.campos.isEmpty());
    EXPECT_TRUE(app.pedidosElemento.isEmpty());
  }
}

TEST_P(Historicos, ElModoGraficoEnlazaYElDeTextoSoloCompone) {
  for (const int reporte : {92, 93}) {
    for (const qint32 modo : {0, 1}) {
      // Gives each combination its own number in a failure message: 920 and 921 for the customer
      // history, 930 and 931 for the item history.
      SCOPED_TRACE(reporte * 10 + modo);
      dialogos = GuionDialogos{};
      const Corrida r = Correr(reporte, modo, false, [&](ParametrosReporte& p) {
        if (reporte == 92)
          p.Codigo(QStringLiteral("idCliente"), QStringLiteral("C1"));
        else
          p.Codigo(QStringLiteral("idItem"), QStringLiteral("A"));
      });
      ASSERT_TRUE(r.resultado) << r.ctx->Motivo.toStdString();
      EXPECT_FALSE(r.ctx->SQL.isEmpty());
      EXPECT_EQ(r.ctx->DatosEnlazados, modo == 1);
      if (modo == 1) {
        ASSERT_NE(r.diseno->Datos(), nullptr);
        EXPECT_EQ(r.diseno->Datos()->RecordCount(), reporte == 92 ? 4 : 3);
      }
    }
  }
}

// Nothing is asked while the station holds a transaction open.
TEST_P(Historicos, NadaSePreguntaConUnaTransaccionAbierta) {
  ASSERT_TRUE(db_.vBeginTrans());
  for (const int reporte : {92, 93}) {
    SCOPED_TRACE(reporte);
    dialogos = GuionDialogos{};
    app.pedidosElemento.clear();
    // No code is passed, so the record prompt would be the first thing to open if the transaction
    // did not stop the run.
    const Corrida r = Correr(reporte, 1);
    EsperarNadaEnlazado(r);
    EXPECT_FALSE(r.ctx->Motivo.isEmpty());
    EXPECT_TRUE(app.pedidosElemento.isEmpty());
    EXPECT_TRUE(dialogos.campos.isEmpty());
  }
  // Reached even when a check in the loop fails, because those checks do not end the test, so the
  // station is not left inside the transaction.
  db_.vRollBackTrans();
}

// Unattended: the caller's record and the dialogs' unattended period; no
// record is no report, with the reason.
TEST_P(Historicos, ElModoExpresoNoPideElRegistro) {
  for (const bool conCodigo : {true, false}) {
    SCOPED_TRACE(conCodigo);
    dialogos = GuionDialogos{};
    app.pedidosElemento.clear();
    auto ctx = Contexto(92, 0);
    // The flag has to be set before the report is prepared, and the shared run helper only lets a
    // caller alter the parameters, so this test builds its context itself.
    ctx->Expreso = true;
    if (conCodigo) ctx->Parametros.Codigo(QStringLiteral("idCliente"), QStringLiteral("C1"));
    EXPECT_EQ(marco.Preparar(Reportes(), *ctx), conCodigo);
    EXPECT_TRUE(app.pedidosElemento.isEmpty());
    if (conCodigo) {
      // Exactly one period request, marked as unattended: the period still comes from the dialogs'
      // side, but without a question.
      EXPECT_EQ(dialogos.expresos, QList<bool>{true});
      EXPECT_EQ(Filas(*ctx, kColumnas92).size(), 4);
    } else {
      EXPECT_TRUE(ctx->SQL.isEmpty());
      EXPECT_FALSE(ctx->Motivo.isEmpty());
      EXPECT_TRUE(dialogos.campos.isEmpty());
    }
  }
}

// Parameterised tests run only once their suite is instantiated, which this line does for the
// engines.
VELMORA_EN_CADA_MOTOR(Historicos);

}  // namespace
}  // namespace historicos_prueba
