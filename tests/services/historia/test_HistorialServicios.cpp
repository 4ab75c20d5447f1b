// The history of a customer's patient: which lines it lists and how it
// splits and sums them, the newest invoice and advance, and the deletion
// of a patient, whole or not at all, with the customer row kept whenever
// anything still names it.
#include <unistd.h>

#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "CuentaDiaria.h"
#include "PruebaHistorial.h"
#include "ServidorMariaDB.h"

namespace {

using Paso = HistorialServicios::Paso;

// Checks the history service against customers, orders and lines held in a real database,
// comparing its answers with values written out by hand. The reading tests flatten returned lines
// to strings or ask for single facts, while the deletion tests seed extra rows, delete a patient,
// and then look at both the reported counts and what the tables still hold. A hook that the
// service consults at named steps lets a test refuse a step, or act from a second connection in
// the middle of a deletion. The suites are instantiated at the end, and each fixture builds on the
// one before it in the setup chain.
class HistorialServiciosPrueba : public PruebaHistorial {
 protected:
  // Turns a line into one comparable string, so a failed comparison shows every field together. An
  // empty staff code becomes "-", but an empty item description stays empty, which is why the
  // BORRADO lines read "BORRADO||-". Paid and owed amounts are printed just for financed lines.
  // The values go into a single arg call, so a percent sign inside one of them is not taken for a
  // later placeholder.
  static QString linea(const HistorialServicios::Fila& f) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(f.codigoItem, f.descripcionItem, f.personal.isEmpty() ? QStringLiteral("-") : f.personal,
             f.precio.toString(), f.financiado ? f.abono().toString() : QStringLiteral("-"),
             f.financiado ? f.resta().toString() : QStringLiteral("-"), f.fecha.date().toString(Qt::ISODate),
             f.descripcionServicio);
  }
};

// Loads the history for each pair of codes and checks both lists, the balance and the movement
// flag. The lists are compared whole, so a line out of order fails as much as a wrong amount.
TEST_P(HistorialServiciosPrueba, ListaLasLineasValidasDelClienteYPaciente) {
  struct Caso {
    const char* cliente;
    const char* paciente;
    QStringList financiados;
    QStringList otros;
    // The balance adds what the financed lines still owe and leaves the other services out: for
    // PAC1, 70 + 60 = 130, while the 40 of LIMPIEZA does not count.
    const char* saldo;
  };
  // The lower-case pair must give the same lines as the upper-case one, so codes are matched
  // without regard to case on every engine the suite runs on.
  const Caso casos[] = {
      // The invoiced amount wins over receipts; an item gone from the
      // catalogue keeps its line; newest order first.
      {"CLI1", "PAC1",
       {"CONSULTA|Consulta general|DR1|100|30|70|2026-03-01|texto CONSULTA", "BORRADO||-|80|20|60|2026-03-01|texto BORRADO"},
       {"LIMPIEZA|Limpieza dental|DR2|40|-|-|2026-04-02|texto LIMPIEZA"},
       "130"},
      {"cli1", "pac1", {"CONSULTA|Consulta general|DR1|100|30|70|2026-03-01|texto CONSULTA", "BORRADO||-|80|20|60|2026-03-01|texto BORRADO"},
       {"LIMPIEZA|Limpieza dental|DR2|40|-|-|2026-04-02|texto LIMPIEZA"}, "130"},
      {"CLI1", "PAC2", {"CONSULTA|Consulta general|-|998|0|998|2026-04-04|texto CONSULTA"}, {}, "998"},
      // An empty patient is a null one: it matches no order, not those
      // without patient.
      {"CLI1", "", {}, {}, "0"},
      {"", "PAC1", {}, {}, "0"},
      {"CLI1", "NADIE", {}, {}, "0"},
      // Codes are values, never SQL text.
      {"O'NEIL", "P'1", {}, {"CONSULTA|Consulta general|-|12.5|-|-|2026-04-07|texto CONSULTA"}, "0"},
      {"CLI1' OR '1'='1", "PAC1", {}, {}, "0"},
  };
  HistorialServicios h(db_);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cliente) + "/" + c.paciente);
    // A fresh result for each case, so lines or a balance from the previous customer cannot
    // satisfy the next comparison.
    HistorialServicios::Historial r;
    ASSERT_TRUE(h.Cargar(QString::fromUtf8(c.cliente), QString::fromUtf8(c.paciente), r));
    QStringList fin, otr;
    for (const auto& f : r.financiados) fin << linea(f);
    for (const auto& f : r.otros) {
      otr << linea(f);
      // The financed flag must agree with the list the line was put in; linea alone would show it
      // only through the dashes.
      EXPECT_FALSE(f.financiado);
    }
    EXPECT_EQ(fin, c.financiados);
    EXPECT_EQ(otr, c.otros);
    EXPECT_EQ(r.saldo.toString(), QString::fromLatin1(c.saldo));
    // Movement means a line in either list, not a balance: O'NEIL has one unfinanced line and a
    // balance of 0, and still counts as having movement.
    EXPECT_EQ(r.hayMovimiento, !c.financiados.isEmpty() || !c.otros.isEmpty());
  }
}

// Checks the query builder apart from the loader: first that the codes travel as bound values,
// then that the text runs on the engine and yields the expected columns in the expected order.
TEST_P(HistorialServiciosPrueba, LaConsultaDaSusColumnasConValoresAtados) {
  for (bool descripcion : {false, true}) {
    SCOPED_TRACE(descripcion);
    const auto c = HistorialServicios::CadenaSQLHistorialServicios(QStringLiteral("CLI1"), QString(), descripcion);
    EXPECT_FALSE(c.sql.contains(QStringLiteral("CLI1")));
    ASSERT_EQ(c.valores.size(), 3);
    // A null QString must arrive as a null value rather than as empty text. An SQL equality with
    // NULL is true for no row, whereas empty text could match an order stored with a blank
    // patient.
    EXPECT_TRUE(c.valores[2].isNull());
    const auto d = HistorialServicios::CadenaSQLHistorialServicios(QStringLiteral("CLI1"), QStringLiteral("PAC1"),
                                                                   descripcion);
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(d.sql));
    // The values are bound by position, so their order in the list has to follow the order of the
    // placeholders in the text.
    for (const QVariant& v : d.valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    QStringList columnas;
    for (int i = 0; i < q.record().count(); ++i) columnas << q.record().fieldName(i);
    QStringList esperadas{"Codigo", "Fecha", "PrimerPersonal", "Financiado", "CodigoItem", "DescripcionItem"};
    // The optional description sits between the item's description and the quantity, so every
    // column from Cantidad on moves one place when it is asked for. Code that reads those columns
    // by number would break between the two forms.
    if (descripcion) esperadas << "DescripcionServ";
    esperadas << "Cantidad" << "Precio" << "Facturado" << "Recibo";
    EXPECT_EQ(columnas, esperadas);
    int n = 0;
    while (q.next()) ++n;
    // Two financed lines and one other service for CLI1 and PAC1. The count is the same with and
    // without the description, so adding that column neither drops nor repeats a line.
    EXPECT_EQ(n, 3);
  }
}

// Asks for the newest invoice and receipt before any exist, then again with competing rows whose
// dates and ids are chosen so that a wrong ordering or a missed filter gives a different answer.
TEST_P(HistorialServiciosPrueba, LaUltimaFacturaYElUltimoAdelanto) {
  HistorialServicios h(db_);
  HistorialServicios::UltimoMovimiento u;
  ASSERT_TRUE(h.UltimaVenta(QStringLiteral("CLI1"), QStringLiteral("PAC1"), u));
  // Finding nothing is a successful call: the method returns true and a line id of 0 says that
  // there is no movement. False is left for a query that fails.
  EXPECT_EQ(u.idRenglon, 0);
  ASSERT_TRUE(h.UltimoRecibo(QStringLiteral("CLI1"), QStringLiteral("PAC1"), u));
  EXPECT_EQ(u.idRenglon, 0);

  // The financed order has more than one line, so MIN picks the first of them; the cash order
  // below has a single line and needs no choice.
  const qint32 r1 = valor(QStringLiteral("SELECT MIN(idOrdenServicioDetalle) FROM OrdenServiciosDetalle WHERE idOrden = %1")
                              .arg(financiada_))
                        .toInt();
  const qint32 r2 = valor(QStringLiteral("SELECT idOrdenServicioDetalle FROM OrdenServiciosDetalle WHERE idOrden = %1")
                              .arg(contado_))
                        .toInt();
  // Two invoices and a credit note (which is no invoice) of the patient's
  // instalments; two receipts.
  sql("INSERT INTO Ventas (idVenta) VALUES (501)");
  sql("INSERT INTO Ventas (idVenta) VALUES (502)");
  sql("INSERT INTO Ventas (idVenta) VALUES (503)");
  sql("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Fecha) VALUES (501, 0, 17, 'A-', '2026-04-01 09:00:00')");
  sql("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Fecha) VALUES (502, 0, 18, 'A-', '2026-04-09 09:00:00')");
  // The credit note carries the latest date of the three documents. If the type were not filtered,
  // it would win over the invoice of 9 April and the answer would be line r1 instead of r2.
  sql("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Fecha) VALUES (503, 6, 19, 'N-', '2026-04-20 09:00:00')");
  // The lower receipt id has the later date, 10 April against 5 April, so choosing the newest by
  // id would return 802 and fail.
  sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, idCliente, Fecha) VALUES (801, 'CXCOBRAR', 'CLI1', "
      "'2026-04-10 09:00:00')");
  sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, idCliente, Fecha) VALUES (802, 'CXCOBRAR', 'CLI1', "
      "'2026-04-05 09:00:00')");
  // Instalments are what tie a sale or receipt to a patient's line. Line r1 gets invoice 501, and
  // on its second instalment the credit note 503 with receipt 801; line r2 gets invoice 502 with
  // receipt 802. Both uses of %1 are filled by the first arg call.
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, idVenta, "
                     "idMovimientoCuenta) VALUES (%1, 0, 10, 501, NULL), (%1, 1, 10, 503, 801), (%2, 0, 10, 502, 802)")
          .arg(r1)
          .arg(r2));
  ASSERT_TRUE(h.UltimaVenta(QStringLiteral("CLI1"), QStringLiteral("PAC1"), u));
  EXPECT_EQ(u.idRenglon, r2);
  // The number is padded to five digits behind its prefix, so 'A-' and 18 give A-00018.
  EXPECT_EQ(u.numero, "A-00018");
  EXPECT_EQ(u.fecha.date(), QDate(2026, 4, 9));
  ASSERT_TRUE(h.UltimoRecibo(QStringLiteral("CLI1"), QStringLiteral("PAC1"), u));
  EXPECT_EQ(u.idRenglon, r1);
  // A receipt has no document row here: its number is the id of the account movement, padded in
  // the same way but without a prefix, so 801 becomes 00801.
  EXPECT_EQ(u.numero, "00801");
  EXPECT_EQ(u.fecha.date(), QDate(2026, 4, 10));
  // Another patient sees none of it.
  ASSERT_TRUE(h.UltimaVenta(QStringLiteral("CLI1"), QStringLiteral("PAC2"), u));
  // The result object still held line r1 from the previous call, so this also proves that a search
  // without a match resets it instead of leaving the old movement in place.
  EXPECT_EQ(u.idRenglon, 0);
}

// Covers the small lookups, each with a code that exists and one that does not. An unknown
// customer, a null one and an unknown line all give an empty answer, not an error.
TEST_P(HistorialServiciosPrueba, NombrePacientesYOrdenDeUnRenglon) {
  HistorialServicios h(db_);
  QString nombre = QStringLiteral("x");
  ASSERT_TRUE(h.NombreCliente(QStringLiteral("O'NEIL"), nombre));
  EXPECT_EQ(nombre, "NOMBRE O'NEIL");
  // The call succeeds for an unknown customer and must clear the name, which still holds O'NEIL's
  // from the call before.
  ASSERT_TRUE(h.NombreCliente(QStringLiteral("NADIE"), nombre));
  EXPECT_EQ(nombre, "");
  EXPECT_EQ(h.Pacientes(QStringLiteral("CLI1")), (QStringList{"PAC1", "PAC2"}));
  EXPECT_EQ(h.Pacientes(QString()), QStringList());
  const qint32 r = valor(QStringLiteral("SELECT MIN(idOrdenServicioDetalle) FROM OrdenServiciosDetalle")).toInt();
  EXPECT_EQ(h.OrdenDeRenglon(r), financiada_);
  // Zero stands for "no order" in the result, and passing 0 or an id that no line has gives it
  // back.
  EXPECT_EQ(h.OrdenDeRenglon(0), 0);
  EXPECT_EQ(h.OrdenDeRenglon(99999), 0);
}

// Seeds a patient with rows in every table the deletion touches, next to rows of others that must
// survive it. PAC1 of CLI1 shares neither code with the deleted patient, and DEF has a patient
// with the same code, so a deletion that filtered by patient alone would be caught.
class EliminarPacientePrueba : public PruebaHistorial {
 protected:
  void SetUp() override {
    PruebaHistorial::SetUp();
    // A fatal assertion or a skip in the base SetUp only returns from that function. Without this
    // check the inserts below would run against a database that was never prepared.
    if (IsSkipped() || HasFatalFailure()) return;
    // CLI3's patient PAC9: attentions, appointments, plans, a history
    // whose code a not valid order carries; and another patient's rows.
    sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI3', 'PAC9')");
    sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('DEF', 'PAC9')");
    sql("INSERT INTO AtencionClientePaciente (idCliente, idPaciente) VALUES ('CLI3', 'PAC9'), ('CLI3', 'PAC9'), "
        "('CLI1', 'PAC1')");
    sql("INSERT INTO tlvCitas VALUES (1, 'CLI3', 'PAC9'), (2, 'CLI1', 'PAC1'), (3, 'DEF', 'PAC9')");
    sql("INSERT INTO tlvPlanesDeTratamiento VALUES (1, 'CLI3', 'PAC9'), (2, 'CLI3', 'PAC9'), (3, 'CLI3', 'PAC9')");
    sql("INSERT INTO ServiciosHistorias VALUES (7, 40, 'CLI3', 'PAC9', 1, 1), (8, 41, 'CLI1', 'PAC1', 1, 1)");
    sql("UPDATE OrdenServicios SET Historia = 40 WHERE idCliente = 'CLI3'");
    // A valid order blocks the deletion, so CLI3's order is made not valid. It still carries
    // history code 40, which the deletion has to unlink.
    sql("UPDATE OrdenServicios SET Valido = 0 WHERE idCliente = 'CLI3'");
    sql("UPDATE OrdenServicios SET Historia = 41 WHERE idCliente = 'CLI1'");
    // Its clinical record, a dental chart version with a marked piece, an
    // annotation and a file; and the same of another patient.
    for (const char* p : {"'CLI3', 'PAC9'", "'CLI1', 'PAC1'"}) {
      // The pair is already quoted SQL text, so one placeholder fills two columns in the inserts
      // below.
      const QString k = QLatin1String(p);
      for (const char* t : {"ClientesPacientesDatosPersonales", "ClientesPacientesHistoriaMedica",
                            "ClientesPacientesHistoriaOdontologica", "tlvOdontograma"})
        sql(QStringLiteral("INSERT INTO %1 (idCliente, idPaciente) VALUES (%2)").arg(QLatin1String(t), k));
      // A piece refers to its chart by a generated id, so the row is built by selecting the chart
      // just inserted. The section call takes the part before the comma, here 'CLI3' with its
      // quotes.
      sql(QStringLiteral("INSERT INTO tlvOdontogramaPiezas (idOdontograma, idPieza, idSeccion, idEstado) SELECT "
                         "idOdontograma, 16, 4, 'Caries' FROM tlvOdontograma WHERE idCliente = %1")
              .arg(k.section(u',', 0, 0)));
      sql(QStringLiteral("INSERT INTO tlvAnotacionesPaciente (idCliente, idPaciente, Anotacion) VALUES (%1, 'nota')")
              .arg(k));
      sql(QStringLiteral("INSERT INTO ClientesPacientesArchivos (idCliente, idPaciente, Titulo, NombreArchivo, "
                         "Extension) VALUES (%1, 'Placa', 'placa.jpg', 'jpg')")
              .arg(k));
    }
  }
  // The patients whose rows each clinic table holds.
  QStringList clinica() {
    // Gives one entry per clinic table, made of the table's name, a space and its patients joined
    // by commas. With both seeded patients present an entry ends in "PAC1,PAC9"; after the
    // deletion it ends in " PAC1".
    QStringList r;
    for (const char* t : {"ClientesPacientesDatosPersonales", "ClientesPacientesHistoriaMedica",
                          "ClientesPacientesHistoriaOdontologica", "tlvOdontograma", "tlvAnotacionesPaciente",
                          "ClientesPacientesArchivos"})
      r << QLatin1String(t) + u' ' +
               filas(QStringLiteral("SELECT idPaciente FROM %1 ORDER BY 1").arg(QLatin1String(t))).join(u',');
    // Pieces carry no patient code of their own, so their owner is read through the chart. This is
    // the seventh entry.
    r << QStringLiteral("piezas ") +
             filas("SELECT O.idPaciente FROM tlvOdontogramaPiezas P INNER JOIN tlvOdontograma O ON "
                   "O.idOdontograma = P.idOdontograma").join(u',');
    return r;
  }
};

// Deletes one patient, then checks the reported counts against the seeded rows and reads the
// tables back, since a correct count alone would not show that the right rows went.
TEST_P(EliminarPacientePrueba, SeVaConTodoLoSuyoYSoloLoSuyo) {
  HistorialServicios h(db_);
  EXPECT_TRUE(h.TieneOrdenesValidas(QStringLiteral("CLI1"), QStringLiteral("PAC1")));
  EXPECT_FALSE(h.TieneOrdenesValidas(QStringLiteral("CLI3"), QStringLiteral("PAC9")));
  HistorialServicios::Eliminados e;
  ASSERT_TRUE(h.EliminarPaciente(QStringLiteral("CLI3"), QStringLiteral("PAC9"), e)) << h.Motivo().toStdString();
  EXPECT_EQ(e.atenciones, 2);
  // One and not two: the appointment of DEF's patient has the same patient code but another
  // customer.
  EXPECT_EQ(e.citas, 1);
  EXPECT_EQ(e.planes, 3);
  // Just the one order that carried history code 40 is unlinked; CLI1's orders keep their 41.
  EXPECT_EQ(e.desvinculados, 1);
  EXPECT_EQ(e.historias, 1);
  // Three record rows, one chart version (its piece goes with it), one
  // annotation, one file.
  EXPECT_EQ(e.clinica, 6);
  // The leading space matters: an entry such as "tabla PAC1,PAC9" would fail, and so would one
  // left with no patient at all.
  for (const QString& l : clinica()) EXPECT_TRUE(l.endsWith(QStringLiteral(" PAC1"))) << l.toStdString();
  // Its not valid order still names the customer: the customer stays.
  EXPECT_FALSE(e.clienteEliminado);
  EXPECT_EQ(filas(QStringLiteral("SELECT idCliente, idPaciente FROM ClientesPacientes ORDER BY 1, 2")),
            (QStringList{"CLI1|PAC1", "CLI1|PAC2", "DEF|PAC9"}));
  EXPECT_EQ(filas(QStringLiteral("SELECT idCliente FROM AtencionClientePaciente")), QStringList{"CLI1"});
  EXPECT_EQ(filas(QStringLiteral("SELECT idCita FROM tlvCitas ORDER BY 1")), (QStringList{"2", "3"}));
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM tlvPlanesDeTratamiento")), QStringList{"0"});
  EXPECT_EQ(filas(QStringLiteral("SELECT CodigoHistoria FROM ServiciosHistorias")), QStringList{"41"});
  // DISTINCT folds CLI1's several orders into one row. The order of CLI3 is kept, with its history
  // set to NULL, so it no longer points to a history that is gone.
  EXPECT_EQ(filas(QStringLiteral("SELECT DISTINCT idCliente, Historia FROM OrdenServicios WHERE idCliente IN ('CLI1', "
                                 "'CLI3') ORDER BY 1, 2")),
            (QStringList{"CLI1|41", "CLI3|NULL"}));
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE idCliente = 'CLI3'")), QStringList{"1"});
}

// Deletes the same kind of patient each time while varying what else names the customer. The
// patient must go in every case; only the fate of the customer's row changes.
TEST_P(EliminarPacientePrueba, ElClienteSeVaSoloCuandoNadaLoNombra) {
  struct Caso {
    const char* nombre;
    const char* cliente;
    const char* preparar;  // more rows that name the customer
    bool fallaCliente;
    bool clienteEliminado;
  };
  const Caso casos[] = {
      {"sin nada más", "CLI9", nullptr, false, true},
      {"otro paciente", "CLI9", "INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI9', 'OTRO')", false, false},
      {"una orden no válida", "CLI9",
       "INSERT INTO OrdenServicios (idCliente, idPaciente, Valido) VALUES ('CLI9', 'X', 0)", false, false},
      {"un movimiento", "CLI9",
       "INSERT INTO MovimientoCuenta (idCuenta, idCliente, Fecha) VALUES ('CXCOBRAR', 'CLI9', '2026-01-01 00:00:00')",
       false, false},
      {"una venta", "CLI9", "INSERT INTO Ventas (idVenta, idCliente) VALUES (900, 'CLI9')", false, false},
      // A table this step does not know, whose key keeps the customer.
      {"una fila que la base defiende", "CLI9", "INSERT INTO DocumentoDePrueba (n, idCliente) VALUES (1, 'CLI9')",
       false, false},
      // A refusal of that last step undoes only it.
      {"su paso falla", "CLI9", nullptr, true, false},
      {"consumidor final", "DEF", nullptr, false, false},
      {"consumidor final en minúsculas", "def", nullptr, false, false},
  };
  // The foreign key refuses to delete a customer that a row here still names, and the service has
  // no knowledge of the table. The refusal therefore comes from the database, not from a check
  // made beforehand.
  sql("CREATE TABLE DocumentoDePrueba (n INT NOT NULL PRIMARY KEY, idCliente VARCHAR(20) NOT NULL, FOREIGN KEY "
      "(idCliente) REFERENCES Clientes (idCliente) ON UPDATE CASCADE ON DELETE NO ACTION)");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString cli = QString::fromUtf8(c.cliente);
    // DEF is already in the database and outlives the cases, so only CLI9 is created here and
    // removed again at the end of each pass.
    if (cli == "CLI9")
      sql("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, LimiteCredito, "
          "TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, idZona, idGrupoCliente, "
          "FacturarPuertoLibre) VALUES ('CLI9', 1, 'NUEVE', 0, 0, 0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)");
    sql(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('%1', 'PACX')").arg(cli));
    sql(QStringLiteral("INSERT INTO tlvCitas VALUES (50, '%1', 'PACX')").arg(cli));
    if (c.preparar) sql(c.preparar);
    HistorialServicios h(db_);
    // Refuses the customer step alone. The deletion must still report success, with the patient
    // gone and the customer kept.
    if (c.fallaCliente) h.fallar = [](Paso p) { return p != Paso::Cliente; };
    HistorialServicios::Eliminados e;
    ASSERT_TRUE(h.EliminarPaciente(cli, QStringLiteral("PACX"), e)) << h.Motivo().toStdString();
    EXPECT_EQ(e.citas, 1);
    EXPECT_EQ(e.clienteEliminado, c.clienteEliminado);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE idCliente = '%1'").arg(cli)).toInt(),
              c.clienteEliminado ? 0 : 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ClientesPacientes WHERE idPaciente = 'PACX'")).toInt(), 0);
    // Clean up for the next case.
    for (const char* t : {"DocumentoDePrueba", "ClientesPacientes", "OrdenServicios", "MovimientoCuenta", "Ventas", "tlvCitas"})
      sql(QStringLiteral("DELETE FROM %1 WHERE idCliente = 'CLI9'").arg(QLatin1String(t)));
    // The customer goes last, after the rows that name it, or the foreign keys would refuse the
    // delete and the next case could not insert CLI9 again.
    sql("DELETE FROM Clientes WHERE idCliente = 'CLI9'");
  }
}

// Refuses one step at a time and expects the deletion to fail with nothing changed, whatever
// earlier steps had already done. The customer step is not in the list because its refusal does
// not fail the deletion.
TEST_P(EliminarPacientePrueba, UnaFallaEnCadaPasoNoBorraNada) {
  for (Paso falla : {Paso::Atenciones, Paso::Citas, Paso::Planes, Paso::Desvincular, Paso::Historias, Paso::Clinica,
                     Paso::Paciente, Paso::Confirmar}) {
    SCOPED_TRACE(static_cast<int>(falla));
    // Taken anew on each pass, just before the attempt, so each step is compared with the state it
    // started from.
    const QStringList antes = huella();
    HistorialServicios h(db_);
    h.fallar = [falla](Paso p) { return p != falla; };
    HistorialServicios::Eliminados e;
    EXPECT_FALSE(h.EliminarPaciente(QStringLiteral("CLI3"), QStringLiteral("PAC9"), e));
    EXPECT_EQ(huella(), antes);
    // Seven entries, six clinic tables and the chart pieces, each still naming PAC9 once.
    EXPECT_EQ(clinica().join(u'\n').count(QStringLiteral("PAC9")), 7);
    // The failed attempt must close its own transaction. One left open would turn the next pass
    // into a nested one, whose rollback would no longer prove anything by itself.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// An insurer's authorisation is never deleted: its patient stays, whole.
TEST_P(EliminarPacientePrueba, ConAutorizacionesDeAseguradoraNoSeElimina) {
  // The insurer itself belongs to CLI1, while the authorisation names CLI3 and PAC9; it is the
  // authorisation's own codes that block the deletion. Insurer, plan and baremo go in first
  // because the authorisation refers to all of them.
  sql("INSERT INTO Aseguradoras (idAseguradora, Descripcion, idCliente) VALUES ('SEG', 'SEGUROS', 'CLI1')");
  sql("INSERT INTO AseguradorasPlanes (idAseguradora, idPlan) VALUES ('SEG', 'ORO')");
  sql("INSERT INTO AseguradorasBaremos (idAseguradora, idPlan, CodigoBaremo) VALUES ('SEG', 'ORO', 'C1')");
  sql("INSERT INTO AseguradorasClaves (idAseguradora, idPlan, CodigoBaremo, idCliente, idPaciente) VALUES ('SEG', "
      "'ORO', 'C1', 'CLI3', 'PAC9')");
  const QStringList antes = huella();
  HistorialServicios h(db_);
  HistorialServicios::Eliminados e;
  EXPECT_FALSE(h.EliminarPaciente(QStringLiteral("CLI3"), QStringLiteral("PAC9"), e));
  EXPECT_EQ(h.Motivo(), QStringLiteral("El paciente tiene autorizaciones de aseguradoras."));
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(clinica().join(u'\n').count(QStringLiteral("PAC9")), 7);
}

// Drops three tables altogether and expects the deletion to succeed, counting nothing for them. A
// table that does not exist is different from one whose delete fails, which must undo everything.
TEST_P(EliminarPacientePrueba, SinLasTablasDeLaClinicaNoHayNadaQueBorrarEnEllas) {
  for (const char* t : {"tlvCitas", "tlvPlanesDeTratamiento", "ServiciosHistorias"})
    sql(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
  HistorialServicios h(db_);
  HistorialServicios::Eliminados e;
  ASSERT_TRUE(h.EliminarPaciente(QStringLiteral("CLI3"), QStringLiteral("PAC9"), e)) << h.Motivo().toStdString();
  EXPECT_EQ(e.atenciones, 2);
  // The order of CLI3 still carries history code 40, yet nothing is reported as unlinked once the
  // histories table is gone.
  EXPECT_EQ(e.citas + e.planes + e.historias + e.desvinculados, 0);
}

// Two stations delete the same patient, or one makes an order of the
// patient valid while the other deletes it: one deletion at most, and the
// other writes nothing.
class DosEstaciones : public EliminarPacientePrueba {
 protected:
  // Opens a second connection to the same database, so that another station can write while the
  // first is inside its deletion. On MariaDB that connection logs in with an account of its own.
  void SetUp() override {
    EliminarPacientePrueba::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString cadena;
    if (motor() == MotorPrueba::MariaDB) {
      // The process id keeps accounts of test runs going on at the same time apart, since logins
      // belong to the server and not to one database.
      login_ = QStringLiteral("historia_%1").arg(getpid());
      QString error;
      ASSERT_TRUE(CuentaDiaria::Crear(db(), db().databaseName(), login_, QStringLiteral("clave"),
                                      QStringLiteral("localhost"), &error))
          << error.toStdString();
      CadenaConexion c;
      c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
      // A connection through the Unix socket counts as coming from localhost, which is the host
      // the account was created for.
      c.establecer(QStringLiteral("Socket"), ServidorMariaDB::compartido().socket());
      c.establecer(QStringLiteral("User ID"), login_);
      c.establecer(QStringLiteral("Password"), QStringLiteral("clave"));
      c.establecer(QStringLiteral("Database"), db().databaseName());
      cadena = c.texto();
    } else {
      cadena = AperturaConexion::cadenaOtraConexion(db());
    }
    // Connection names are shared by the whole process, and adding one under a name in use
    // replaces the earlier connection, so each test takes a new number.
    static int n = 0;
    nombre_ = QStringLiteral("estacion_historia_%1").arg(++n);
    QSqlDatabase q;
    QSqlError e;
    ASSERT_TRUE(AperturaConexion::abrir(q, nombre_, cadena, &e)) << AperturaConexion::textoError(e).toStdString();
    otra_.Conexion(q);
  }
  // Undoes SetUp in reverse, and copes with a SetUp that stopped half-way: an empty name or login
  // means that there is nothing to close or drop.
  void TearDown() override {
    // Qt wants no copy of a connection in use when its name is removed, so the station lets go of
    // its own first.
    otra_.Conexion(QSqlDatabase());
    if (!nombre_.isEmpty()) {
      // The false asks for the connection without opening it if it is closed. The temporary handle
      // ends with this statement, before the removal below.
      QSqlDatabase::database(nombre_, false).close();
      QSqlDatabase::removeDatabase(nombre_);
    }
    if (!login_.isEmpty()) {
      sql(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(login_));
      for (const QString& h : CuentaDiaria::HostsRespaldo())
        sql(QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(CuentaDiaria::LoginRespaldo(login_), h));
    }
    // The base comes last because the account drops above still run over its connection.
    EliminarPacientePrueba::TearDown();
  }
  clsDB otra_;
  QString nombre_, login_;
};

// On SQLite the first station's transaction holds the file, so the other
// one is refused while it runs; on MariaDB the other one gets through
// first. Either way one of them acts and the other writes nothing.
TEST_P(DosEstaciones, UnPacienteSeEliminaUnaVez) {
  HistorialServicios h(db_);
  bool hecho = false, otraElimino = false;
  h.fallar = [&](Paso p) {
    // Acts once, at the step for the attentions, when the first station has begun its deletion.
    // The second service object has no hook of its own, so its deletion does not come back in
    // here.
    if (p == Paso::Atenciones && !hecho) {
      hecho = true;
      HistorialServicios otra(otra_);
      HistorialServicios::Eliminados e;
      otraElimino = otra.EliminarPaciente(QStringLiteral("CLI3"), QStringLiteral("PAC9"), e);
      if (otraElimino) {
        EXPECT_EQ(e.citas, 1);
      }
    }
    // The hook never refuses a step itself, so if the first deletion fails it is because of what
    // the other station did.
    return true;
  };
  HistorialServicios::Eliminados e;
  const bool elimino = h.EliminarPaciente(QStringLiteral("CLI3"), QStringLiteral("PAC9"), e);
  EXPECT_TRUE(hecho);
  // Exactly one of the two succeeds: both true would be a double deletion, both false would leave
  // the patient undeleted.
  EXPECT_NE(elimino, otraElimino);
  if (motor() == MotorPrueba::MariaDB) {
    EXPECT_TRUE(otraElimino);
  }
  if (elimino) {
    EXPECT_EQ(e.citas, 1);
  }
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientes WHERE idPaciente = 'PAC9' AND idCliente = 'CLI3'").toInt(), 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM tlvCitas WHERE idCliente = 'CLI3'").toInt(), 0);
}

// The other station makes the order valid after the first has begun. Either the update gets in and
// the deletion must fail, or the update is refused and the deletion goes through.
TEST_P(DosEstaciones, UnaOrdenValidadaEntreTantoDetieneLaEliminacion) {
  HistorialServicios h(db_);
  bool hecho = false, validada = false;
  h.fallar = [&](Paso p) {
    if (p == Paso::Atenciones && !hecho) {
      hecho = true;
      // The update also sets the patient, so the order that becomes valid is certain to be one of
      // PAC9's.
      validada = otra_.EjecutarSQL(QStringLiteral("UPDATE OrdenServicios SET Valido = 1, idPaciente = 'PAC9' WHERE "
                                                  "idCliente = 'CLI3'"),
                                   nullptr, {.avisarError = false});
    }
    return true;
  };
  HistorialServicios::Eliminados e;
  const bool elimino = h.EliminarPaciente(QStringLiteral("CLI3"), QStringLiteral("PAC9"), e);
  EXPECT_TRUE(hecho);
  EXPECT_NE(elimino, validada);
  if (motor() == MotorPrueba::MariaDB) {
    EXPECT_TRUE(validada);
  }
  // One number drives all the checks: with the order validated every row is still there, otherwise
  // none is. The attentions are doubled because SetUp gives this patient two.
  const int queda = validada ? 1 : 0;
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientes WHERE idCliente = 'CLI3'").toInt(), queda);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM tlvCitas WHERE idCliente = 'CLI3'").toInt(), queda);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM AtencionClientePaciente WHERE idCliente = 'CLI3'").toInt(), 2 * queda);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ServiciosHistorias WHERE idCliente = 'CLI3'").toInt(), queda);
}

VELMORA_EN_CADA_MOTOR(HistorialServiciosPrueba);
// Parameterised tests run only for a suite that is instantiated by name, so this one needs its own
// line even though it derives from the suite below.
VELMORA_EN_CADA_MOTOR(DosEstaciones);
VELMORA_EN_CADA_MOTOR(EliminarPacientePrueba);

}  // namespace
