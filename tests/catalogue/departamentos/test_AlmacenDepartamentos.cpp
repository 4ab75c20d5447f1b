// Storing departments: the row with its defaults and stored forms, the
// municipal rate of each branch, the sales restriction, the service roles,
// the foot text, what the items take from their department, and one
// transaction for the whole save.
#include <gtest/gtest.h>

#include "PruebaDepartamentos.h"
#include "clsDB.h"
#include "departamentos/AlmacenDepartamentos.h"
#include "departamentos/ReglasDepartamento.h"

namespace {

// Tests the department store by saving a DatosDepartamento, reading the raw columns with SQL, and
// loading it again through Leer. The flow is the card's: nuevo or leer gives a full record, the
// test changes some fields, and Guardar writes the row with its branch rate, sales restriction,
// roles and item values. Because Guardar writes the whole record, a test must start from a loaded
// one or it would overwrite the other fields. Several tests also check that NivelTransaccion is
// back at 0, whether the save worked or not.
const QString kC1 = QStringLiteral("C1");
const QString kS1 = QStringLiteral("S1");
const QString kS2 = QStringLiteral("S2");

// Helpers for the save and reload cycle, all on company C1. They use EXPECT and not ASSERT because
// an ASSERT cannot return from a function that gives back a value, so a failed read still hands
// over a record.
class AlmacenDepartamentosPrueba : public PruebaDepartamentos {
 protected:
  // Builds a new store on each call, so a reload cannot be answered from values an earlier store
  // object kept.
  AlmacenDepartamentos almacen() { return AlmacenDepartamentos(db_); }
  // Gives the defaults for a code without inserting anything; the row appears only when Guardar is
  // called with true.
  DatosDepartamento nuevo(const QString& codigo) {
    DatosDepartamento d;
    EXPECT_EQ(almacen().Leer(codigo, true, kC1, kS1, d), LecturaFicha::Leido);
    return d;
  }
  // The branch matters only for what is kept per branch, such as the municipal rate.
  DatosDepartamento leer(const QString& codigo, const QString& sede = kS1) {
    DatosDepartamento d;
    EXPECT_EQ(almacen().Leer(codigo, false, kC1, sede, d), LecturaFicha::Leido) << codigo.toStdString();
    return d;
  }
  // Reads the column as stored, past any conversion Leer makes. A NULL or a missing row comes back
  // as an empty text, so use nulo where the difference matters.
  QString campo(const QString& columna, const QString& dep = QStringLiteral("ABC")) {
    return texto(QStringLiteral("SELECT %1 FROM Departamentos WHERE idDepartamento='%2'").arg(columna, dep));
  }
};

TEST_P(AlmacenDepartamentosPrueba, UnDepartamentoNuevoSeGuardaConSusValoresPorDefecto) {
  DatosDepartamento d = nuevo(QStringLiteral("abc"));
  // The code, already in upper case, serves as the description until the user writes one.
  EXPECT_EQ(d.Descripcion, QStringLiteral("ABC"));
  EXPECT_EQ(d.ClaseDepartamento, QStringLiteral("DEF"));
  // The first national classification, in the order listed.
  EXPECT_EQ(d.LicoresClasificacion, 2);
  ASSERT_TRUE(almacen().Guardar(d, true, kC1, kS1));
  EXPECT_EQ(campo(QStringLiteral("Descripcion")), QStringLiteral("ABC"));
  EXPECT_EQ(campo(QStringLiteral("ClaseDepartamento")), QStringLiteral("DEF"));
  EXPECT_EQ(campo(QStringLiteral("RotuloSerial")), QStringLiteral("S/N"));
  // Stored as 1 even though no serials were asked for, so this column cannot be read as a plain
  // yes or no.
  EXPECT_EQ(campo(QStringLiteral("RequerirSeriales")).toInt(), 1);
  EXPECT_EQ(campo(QStringLiteral("LicoresClasificacion")).toInt(), 2);
  EXPECT_EQ(campo(QStringLiteral("ServicioMaximoServidores")).toInt(), 1);
  // These optional texts must be NULL and not an empty string, which an engine would not report as
  // NULL.
  for (const char* c : {"SerialesMascara", "ServicioMascara", "ServicioServidorPredeterminado",
                        "ServicioRolPredeterminado", "ServicioPieDocumento"})
    EXPECT_TRUE(nulo(QStringLiteral("SELECT %1 FROM Departamentos WHERE idDepartamento='ABC'").arg(QLatin1String(c))))
        << c;
  for (const char* c : {"SolicitarCategoriaTransaccion", "ObligarCategoriaTransaccion", "CalcularMinimos",
                        "AplicaCapas", "AplicaCapasPerecedero", "AplicaCapasObligarEtiqueta", "AsignarCuentaContable",
                        "Bloqueado", "UsoInterno", "EsServicio", "SonLicores", "LicoresImportado",
                        "DiasCalculoPromedio", "DiasMinimo1", "DiasMinimo2", "MaxCantidadRenglonVenta", "ClaseI"})
    EXPECT_EQ(campo(QString::fromLatin1(c)).toInt(), 0) << c;
  // Loaded again it is an existing department, and a second save updates it.
  d = leer(QStringLiteral("ABC"));
  d.Descripcion = QStringLiteral("otro nombre");
  ASSERT_TRUE(almacen().Guardar(d, false, kC1, kS1));
  // Saving an existing code as new is refused, and the row keeps the updated description.
  EXPECT_FALSE(almacen().Guardar(d, true, kC1, kS1));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Departamentos WHERE idDepartamento='ABC'")), 1);
  EXPECT_EQ(campo(QStringLiteral("Descripcion")), QStringLiteral("OTRO NOMBRE"));
  // Checked after the refused save as well: a refusal must not leave a transaction open.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

// What a value of the card becomes in its column, and what comes back.
struct CasoColumna {
  const char* nombre;
  // Changes the record before saving. A plain function pointer is enough because the lambdas
  // capture nothing.
  void (*poner)(DatosDepartamento&);
  // Pasted into the SELECT as it is, so it can be an expression: "X IS NULL" gives 1 or 0, and
  // LENGTH(X) gives a count.
  const char* columna;
  // The number in the column, which can differ from the one on the card: 12.5 is stored as 0.125.
  double guardado;
  // Checks the reloaded record. What comes back need not be what was put in: 4 servers in mode 2
  // return as 1.
  bool (*releido)(const DatosDepartamento&);
};

// Percentages are stored as fractions, but the service amount only in mode 0: 15 becomes 0.15,
// while 25 in mode 1 stays 25. Fields that depend on another are dropped without it: the
// perishable flag without layers, complementary serials without serials, the default server
// without a role. The order counts, because the DEF department keeps the values of earlier cases:
// servidorSinRol sets no role, so it must come before servidorYRol.
const CasoColumna kCasosColumna[] = {
    {"arancel", [](DatosDepartamento& d) { d.TasaArancelActual = *Monto::leerInvariante(u"12.5"); },
     "TasaArancelActual", 0.125, [](const DatosDepartamento& d) { return d.TasaArancelActual.toString() == "12.5"; }},
    {"gastosAjenos", [](DatosDepartamento& d) { d.PorcentajeCAP = Monto(30); }, "PorcentajeCAP", 0.3,
     [](const DatosDepartamento& d) { return d.PorcentajeCAP == Monto(30); }},
    {"servicioPorcentaje", [](DatosDepartamento& d) { d.ServicioModo = 0; d.ServicioMonto = Monto(15); },
     "ServicioMonto", 0.15, [](const DatosDepartamento& d) { return d.ServicioMonto == Monto(15); }},
    {"servicioMontoFijo", [](DatosDepartamento& d) { d.ServicioModo = 1; d.ServicioMonto = Monto(25); },
     "ServicioMonto", 25, [](const DatosDepartamento& d) { return d.ServicioMonto == Monto(25); }},
    {"deducibleTarjeta", [](DatosDepartamento& d) { d.ServicioDeducirTDC = *Monto::leerInvariante(u"3.5"); },
     "ServicioDeducirTDC", 0.035, [](const DatosDepartamento& d) { return d.ServicioDeducirTDC.toString() == "3.5"; }},
    {"unServidor", [](DatosDepartamento& d) { d.ServicioModo = 2; d.ServicioMaximoServidores = 4; },
     "ServicioMaximoServidores", 1, [](const DatosDepartamento& d) { return d.ServicioMaximoServidores == 1; }},
    {"variosServidores", [](DatosDepartamento& d) { d.ServicioModo = 0; d.ServicioMaximoServidores = 4; },
     "ServicioMaximoServidores", 4, [](const DatosDepartamento& d) { return d.ServicioMaximoServidores == 4; }},
    {"capasSinCapas", [](DatosDepartamento& d) { d.AplicaCapas = false; d.AplicaCapasPerecedero = true; },
     "AplicaCapasPerecedero", 0, [](const DatosDepartamento& d) { return !d.AplicaCapasPerecedero; }},
    {"capasObligarEtiqueta", [](DatosDepartamento& d) { d.AplicaCapas = true; d.AplicaCapasPerecedero = true; },
     "AplicaCapasObligarEtiqueta", 1, [](const DatosDepartamento& d) { return d.AplicaCapasPerecedero; }},
    {"seriales", [](DatosDepartamento& d) { d.RequiereSeriales = true; d.NumeroSerialesComplementarios = 1; },
     "RequerirSeriales", 3, [](const DatosDepartamento& d) { return d.RequiereSeriales && d.NumeroSerialesComplementarios == 1; }},
    {"alternosSinSeriales", [](DatosDepartamento& d) { d.RequiereSeriales = false; d.NumeroSerialesComplementarios = 1; },
     "NumeroSerialesComplementarios", 0, [](const DatosDepartamento& d) { return d.NumeroSerialesComplementarios == 0; }},
    {"servidorSinRol", [](DatosDepartamento& d) { d.ServicioServidorPredeterminado = QStringLiteral("ANA"); },
     "ServicioServidorPredeterminado IS NULL", 1,
     [](const DatosDepartamento& d) { return d.ServicioServidorPredeterminado.isEmpty(); }},
    {"servidorYRol", [](DatosDepartamento& d) { d.ServicioServidorPredeterminado = QStringLiteral("ANA"); d.ServicioRolPredeterminado = QStringLiteral("TEC"); },
     "ServicioRolPredeterminado IS NULL", 0,
     [](const DatosDepartamento& d) { return d.ServicioServidorPredeterminado == "ANA" && d.ServicioRolPredeterminado == "TEC"; }},
    {"pieSoloBlancos", [](DatosDepartamento& d) { d.ServicioPieDocumento = QStringLiteral("   "); },
     "ServicioPieDocumento IS NULL", 1, [](const DatosDepartamento& d) { return d.ServicioPieDocumento.isEmpty(); }},
    {"pieRecortado", [](DatosDepartamento& d) { d.ServicioPieDocumento = QStringLiteral("  Garantia 30 dias "); },
     "LENGTH(ServicioPieDocumento)", 16,
     [](const DatosDepartamento& d) { return d.ServicioPieDocumento == "Garantia 30 dias"; }},
    {"sinLicor", [](DatosDepartamento& d) { d.LicoresClasificacion = -1; },
     "LicoresClasificacion IS NULL", 1, [](const DatosDepartamento& d) { return d.LicoresClasificacion == -1; }},
    {"claseImpuesto", [](DatosDepartamento& d) { d.ClaseI = 2; }, "ClaseI", 2,
     [](const DatosDepartamento& d) { return d.ClaseI == 2; }},
};

// Runs each case twice, as a new department and as an update, since both paths must store and
// return the same form.
TEST_P(AlmacenDepartamentosPrueba, CadaValorSeGuardaEnSuFormaYVuelveIgual) {
  for (const CasoColumna& c : kCasosColumna) {
    SCOPED_TRACE(c.nombre);
    DatosDepartamento d = nuevo(QStringLiteral("ABC"));
    c.poner(d);
    ASSERT_TRUE(almacen().Guardar(d, true, kC1, kS1));
    // Compared as doubles because engines return decimals in different text forms;
    // EXPECT_DOUBLE_EQ allows for the last bits of a fraction such as 0.035.
    EXPECT_DOUBLE_EQ(decimal(QStringLiteral("SELECT %1 FROM Departamentos WHERE idDepartamento='ABC'")
                                 .arg(QLatin1String(c.columna))),
                     c.guardado);
    EXPECT_TRUE(c.releido(leer(QStringLiteral("ABC"))));
    // The same value through an update of an existing department.
    DatosDepartamento e = leer(QStringLiteral("DEF"));
    // DEF is not reset between cases, so a case has to set the fields its result depends on, or be
    // placed where they still have their starting values.
    c.poner(e);
    ASSERT_TRUE(almacen().Guardar(e, false, kC1, kS1));
    EXPECT_TRUE(c.releido(leer(QStringLiteral("DEF"))));
    // ABC has to go, or the next turn could not save it as new.
    ASSERT_TRUE(almacen().Eliminar(QStringLiteral("ABC")));
  }
}

TEST_P(AlmacenDepartamentosPrueba, ValoresFueraDeRangoNoSeGuardan) {
  // Each case spoils one field of an otherwise valid new record, so the refusal can only come from
  // that field. Several sit just past the limit: 100.01 for a percentage, 3 for the mode and the
  // tax class, where 2 is accepted above.
  const std::pair<const char*, void (*)(DatosDepartamento&)> casos[] = {
      {"descripcionVacia", [](DatosDepartamento& d) { d.Descripcion = QStringLiteral("   "); }},
      {"diasNegativos", [](DatosDepartamento& d) { d.DiasMinimo2 = -1; }},
      {"cantidadNegativa", [](DatosDepartamento& d) { d.MaxCantidadRenglonVenta = -5; }},
      {"ceroServidores", [](DatosDepartamento& d) { d.ServicioMaximoServidores = 0; }},
      {"modoDesconocido", [](DatosDepartamento& d) { d.ServicioModo = 3; }},
      {"deducibleNegativo", [](DatosDepartamento& d) { d.ServicioDeducirTDC = Monto(-1); }},
      {"deducibleSobre100", [](DatosDepartamento& d) { d.ServicioDeducirTDC = *Monto::leerInvariante(u"100.01"); }},
      {"claseDesconocida", [](DatosDepartamento& d) { d.ClaseI = 3; }},
      {"reglaDesconocida", [](DatosDepartamento& d) { d.RequerirReglasSeriales = 8; }},
      {"claseInexistente", [](DatosDepartamento& d) { d.ClaseDepartamento = QStringLiteral("NOHAY"); }},
  };
  for (const auto& [nombre, poner] : casos) {
    SCOPED_TRACE(nombre);
    DatosDepartamento d = nuevo(QStringLiteral("ABC"));
    poner(d);
    EXPECT_FALSE(almacen().Guardar(d, true, kC1, kS1));
    // Even the class that does not exist, which only the database can know, leaves no row behind.
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Departamentos WHERE idDepartamento='ABC'")), 0);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

TEST_P(AlmacenDepartamentosPrueba, LaTasaMunicipalEsDeCadaSede) {
  DatosDepartamento d = nuevo(QStringLiteral("D1"));
  // The card holds a percentage and the table a fraction: 1.5 is stored as 0.015.
  d.PorcentajeImpuestoMunicipal = *Monto::leerInvariante(u"1.5");
  ASSERT_TRUE(almacen().Guardar(d, true, kC1, kS1));
  const QString tasa = QStringLiteral(
      "SELECT PorcentajeImpuestoMunicipal FROM DepartamentosCompanias WHERE idCompania='C1' AND "
      "idSedeCompania='%1' AND idDepartamento='D1'");
  EXPECT_DOUBLE_EQ(decimal(tasa.arg(kS1)), 0.015);
  EXPECT_EQ(leer(QStringLiteral("D1")).PorcentajeImpuestoMunicipal.toString(), QStringLiteral("1.5"));

  // Another branch shows nothing until it saves its own rate.
  d = leer(QStringLiteral("D1"), kS2);
  // S2 has no row yet, and that reads as zero, not as the rate of S1.
  EXPECT_TRUE(d.PorcentajeImpuestoMunicipal.esCero());
  d.PorcentajeImpuestoMunicipal = Monto();
  ASSERT_TRUE(almacen().Guardar(d, false, kC1, kS2));
  EXPECT_DOUBLE_EQ(decimal(tasa.arg(kS2)), 0.0);
  // The comparison with 0.0 above would also pass for a NULL or a missing row, since both turn
  // into 0. This line proves that the zero was really written.
  EXPECT_FALSE(nulo(tasa.arg(kS2)));
  // Saving from S2 must not touch the row of S1.
  EXPECT_DOUBLE_EQ(decimal(tasa.arg(kS1)), 0.015);

  // A second save updates the branch's one row.
  d.PorcentajeImpuestoMunicipal = Monto(3);
  ASSERT_TRUE(almacen().Guardar(d, false, kC1, kS2));
  EXPECT_DOUBLE_EQ(decimal(tasa.arg(kS2)), 0.03);
  // Three saves from two branches make two rows: one per branch, not one per save.
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM DepartamentosCompanias WHERE idDepartamento='D1'")), 2);
}

TEST_P(AlmacenDepartamentosPrueba, LaRestriccionDeVentaSeReescribe) {
  // D2 is stored first so that D1 has an existing department to require.
  ASSERT_TRUE(almacen().Guardar(nuevo(QStringLiteral("D2")), true, kC1, kS1));
  DatosDepartamento d = nuevo(QStringLiteral("D1"));
  d.idDepartamentoRequerido = QStringLiteral("D2");
  ASSERT_TRUE(almacen().Guardar(d, true, kC1, kS1));
  const QString filas = QStringLiteral("SELECT idDepartamentoRequerido, Cant, SoloUnidad FROM "
                                       "DepartamentosRestriccionVenta WHERE idDepartamento='D1'");
  EXPECT_EQ(columna(filas), QStringList{QStringLiteral("D2")});
  // The card has no field for the quantity in this test; the store writes 1.
  EXPECT_EQ(entero(QStringLiteral("SELECT Cant FROM DepartamentosRestriccionVenta WHERE idDepartamento='D1'")), 1);
  EXPECT_EQ(leer(QStringLiteral("D1")).idDepartamentoRequerido, QStringLiteral("D2"));
  // Saving again keeps one row; clearing it removes it.
  ASSERT_TRUE(almacen().Guardar(leer(QStringLiteral("D1")), false, kC1, kS1));
  // The restriction is written again on every save, so without removing the old row this would
  // grow to 2.
  EXPECT_EQ(columna(filas).size(), 1);
  d = leer(QStringLiteral("D1"));
  d.idDepartamentoRequerido.clear();
  ASSERT_TRUE(almacen().Guardar(d, false, kC1, kS1));
  EXPECT_TRUE(columna(filas).isEmpty());
  // A department cannot require itself.
  d.idDepartamentoRequerido = QStringLiteral("D1");
  // The save itself succeeds and only the link to itself is left out, so the caller gets no sign
  // that it was ignored.
  ASSERT_TRUE(almacen().Guardar(d, false, kC1, kS1));
  EXPECT_TRUE(columna(filas).isEmpty());
}

TEST_P(AlmacenDepartamentosPrueba, LosRolesSobrevivenACadaGuardado) {
  // Three roles exist but two are linked, so the tests below can tell a listed role from a ticked
  // one.
  crearRoles({QStringLiteral("AYU"), QStringLiteral("TEC"), QStringLiteral("VEN")});
  DatosDepartamento d = nuevo(QStringLiteral("SRV"));
  d.EsServicio = true;
  d.RolesServicio = {QStringLiteral("TEC"), QStringLiteral("VEN")};
  ASSERT_TRUE(almacen().Guardar(d, true, kC1, kS1));
  // Each save is of what the card loaded, as the user saving again would.
  for (int vez = 0; vez < 4; ++vez) {
    SCOPED_TRACE(vez);
    // Loading inside the loop is the point: if Leer missed a role or Guardar dropped one, the loss
    // would carry into the next turn and show there.
    d = leer(QStringLiteral("SRV"));
    EXPECT_EQ(d.RolesServicio, (QStringList{QStringLiteral("TEC"), QStringLiteral("VEN")}));
    ASSERT_TRUE(almacen().Guardar(d, false, kC1, kS1));
  }
  // Roles lists the whole catalogue in code order and marks the linked ones: AYU no, TEC yes, VEN
  // yes.
  QList<EntradaRol> roles = almacen().Roles(QStringLiteral("SRV"));
  ASSERT_EQ(roles.size(), 3);
  EXPECT_FALSE(roles[0].marcado);
  EXPECT_TRUE(roles[1].marcado);
  EXPECT_TRUE(roles[2].marcado);
  // A new department lists every role unticked; another department's links
  // are not its own.
  for (const EntradaRol& r : almacen().Roles(QString())) EXPECT_FALSE(r.marcado) << r.idRol.toStdString();
  for (const EntradaRol& r : almacen().Roles(QStringLiteral("DEF"))) EXPECT_FALSE(r.marcado);
  // Unticking one keeps the other.
  d.RolesServicio = {QStringLiteral("VEN")};
  // d still holds everything the last turn loaded, so only the role list changes in this save.
  ASSERT_TRUE(almacen().Guardar(d, false, kC1, kS1));
  EXPECT_EQ(leer(QStringLiteral("SRV")).RolesServicio, QStringList{QStringLiteral("VEN")});
}

TEST_P(AlmacenDepartamentosPrueba, SinTablaDeRolesLosEnlacesSeConservan) {
  // A database from before the service roles.
  // A person's terms in a role hang from the roles: they go first.
  if (db_.ExisteTabla(QStringLiteral("RolesServicioPersonal"))) sql(QStringLiteral("DROP TABLE RolesServicioPersonal"));
  if (db_.ExisteTabla(QStringLiteral("RolesServicio"))) sql(QStringLiteral("DROP TABLE RolesServicio"));
  // Inserted with SQL because there is no role catalogue left to choose from.
  sql(QStringLiteral("INSERT INTO DepartamentosRoles (idDepartamento, idRol) VALUES ('DEF', 'TEC')"));
  // Without the catalogue the card cannot show roles, and that must not be taken as the user
  // having unticked them all: the link has to survive the save.
  ASSERT_TRUE(almacen().Guardar(leer(QStringLiteral("DEF")), false, kC1, kS1));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM DepartamentosRoles WHERE idDepartamento='DEF'")), 1);
}

TEST_P(AlmacenDepartamentosPrueba, LaClaseDeImpuestoYElUsoInternoLleganATodosLosItems) {
  // Replaces the shipped items table with a small one where the tax class can be NULL.
  crearItems();
  // Items with every kind of class, and items of another department.
  constexpr int kItems = 20000;
  ASSERT_TRUE(almacen().Guardar(nuevo(QStringLiteral("D1")), true, kC1, kS1));
  ASSERT_TRUE(almacen().Guardar(nuevo(QStringLiteral("D2")), true, kC1, kS1));
  // One transaction around the 20 batches, which spares the engine a commit for each of them.
  ASSERT_TRUE(db_.vBeginTrans());
  for (int desde = 0; desde < kItems; desde += 1000) {
    QStringList filas;
    // Every tenth item goes to D2, which gives 18000 in D1 and 2000 in D2. The class cycles
    // through NULL, 0 and 2: I30 is in D2 with NULL, I31 in D1 with 0, I32 in D1 with 2. None
    // starts with 1, so a 1 found later was written by the save.
    for (int i = desde; i < desde + 1000; ++i)
      filas << QStringLiteral("('I%1', '%2', %3, 0, 0)")
                   .arg(i)
                   .arg(i % 10 == 0 ? QStringLiteral("D2") : QStringLiteral("D1"))
                   .arg(i % 3 == 0 ? QStringLiteral("NULL") : QString::number(i % 3 == 1 ? 0 : 2));
    ASSERT_TRUE(db_.EjecutarSQL(
        QStringLiteral("INSERT INTO Items (idItem, idDepartamento, ClaseI, UsoInterno, RequiereSeriales) VALUES ") +
        filas.join(QStringLiteral(", "))));
  }
  ASSERT_TRUE(db_.vCommitTrans());

  // Loaded after the items exist, then saved with a class and an internal use that no item has
  // yet.
  DatosDepartamento d = leer(QStringLiteral("D1"));
  d.ClaseI = 1;
  d.UsoInterno = true;
  ASSERT_TRUE(almacen().Guardar(d, false, kC1, kS1));
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Items WHERE idDepartamento='D1' AND ClaseI=1 AND UsoInterno=1")),
            kItems * 9 / 10);
  // NULL is tested apart because ClaseI<>1 is not true for a NULL, so items left without a class
  // would slip through the comparison.
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Items WHERE idDepartamento='D1' AND (ClaseI IS NULL OR ClaseI<>1 "
                                  "OR UsoInterno<>1)")),
            0);
  // The other department's items keep their own values.
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Items WHERE idDepartamento='D2' AND (ClaseI=1 OR UsoInterno=1)")),
            0);
  // A D2 item has NULL when its number is a multiple of 30. From 0 to 19980 that makes 667, which
  // is 2000 / 3 = 666 plus 1 for item 0.
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Items WHERE idDepartamento='D2' AND ClaseI IS NULL")),
            entero(QStringLiteral("SELECT COUNT(*) FROM Items WHERE idDepartamento='D2'")) / 3 + 1);
}

TEST_P(AlmacenDepartamentosPrueba, UnPasoQueFallaDevuelveTodoElGuardado) {
  // An items table without the tax class makes the last step fail.
  crearItems(false);
  // Written out by hand because the item helper names ClaseI, a column this table lacks.
  sql(QStringLiteral("INSERT INTO Items (idItem, idDepartamento, UsoInterno, RequiereSeriales) VALUES ('I1', 'DEF', 0, 0)"));
  crearRoles({QStringLiteral("TEC")});
  // The changes touch the row, the branch rate, the roles, the foot text and the items, so each
  // part of the save has something to undo.
  DatosDepartamento d = leer(QStringLiteral("DEF"));
  d.Descripcion = QStringLiteral("cambiado");
  d.UsoInterno = true;
  d.PorcentajeImpuestoMunicipal = Monto(2);
  d.RolesServicio = {QStringLiteral("TEC")};
  d.ServicioPieDocumento = QStringLiteral("texto");
  EXPECT_FALSE(almacen().Guardar(d, false, kC1, kS1));
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  // The description the shipped scripts gave it, not "CAMBIADO": the row update was rolled back
  // with the rest.
  EXPECT_EQ(campo(QStringLiteral("Descripcion"), QStringLiteral("DEF")), QStringLiteral("DEPARTAMENTO PREDETERMINADO"));
  EXPECT_TRUE(nulo(QStringLiteral("SELECT ServicioPieDocumento FROM Departamentos WHERE idDepartamento='DEF'")));
  // Internal use must be back at 0 too, although its column exists and could have been written.
  EXPECT_EQ(entero(QStringLiteral("SELECT UsoInterno FROM Items WHERE idItem='I1'")), 0);
  // Counts the whole table, which was empty before this save.
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM DepartamentosCompanias")), 0);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM DepartamentosRoles")), 0);
  // The database's error was shown once the transaction had ended.
  EXPECT_FALSE(mensajes_.preguntas().empty());
}

TEST_P(AlmacenDepartamentosPrueba, EliminarNuncaQuitaElPredeterminado) {
  // Case and surrounding blanks must not get round the check on the reserved code.
  for (const char* c : {"DEF", "def", " Def "}) EXPECT_FALSE(almacen().Eliminar(QString::fromLatin1(c))) << c;
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Departamentos WHERE idDepartamento='DEF'")), 1);
  crearRoles({QStringLiteral("TEC")});
  DatosDepartamento d = nuevo(QStringLiteral("D1"));
  // Gives D1 a role and a requirement, so that there are side rows to look for after it is
  // deleted.
  d.RolesServicio = {QStringLiteral("TEC")};
  d.idDepartamentoRequerido = QStringLiteral("DEF");
  ASSERT_TRUE(almacen().Guardar(d, true, kC1, kS1));
  // A department that another one requires stays.
  DatosDepartamento e = leer(QStringLiteral("DEF"));
  // D1 already requires DEF, so the two now require each other. Guardar accepts that; only a
  // department requiring itself is left out.
  e.idDepartamentoRequerido = QStringLiteral("D1");
  ASSERT_TRUE(almacen().Guardar(e, false, kC1, kS1));
  EXPECT_FALSE(almacen().Eliminar(QStringLiteral("D1")));
  // Once DEF no longer requires D1, nothing else holds it and the deletion goes through.
  e.idDepartamentoRequerido.clear();
  ASSERT_TRUE(almacen().Guardar(e, false, kC1, kS1));
  // Its own side rows go with it.
  ASSERT_TRUE(almacen().Eliminar(QStringLiteral("d1")));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Departamentos WHERE idDepartamento='D1'")), 0);
  // Rows left here would attach themselves to a later department created with the same code.
  for (const char* t : {"DepartamentosCompanias", "DepartamentosRoles", "DepartamentosRestriccionVenta"})
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE idDepartamento='D1'").arg(QLatin1String(t))), 0) << t;
  DatosDepartamento x;
  EXPECT_EQ(almacen().Leer(QStringLiteral("D1"), false, kC1, kS1, x), LecturaFicha::NoExiste);
}

TEST_P(AlmacenDepartamentosPrueba, ItemsConSerialesYListasDeLaFicha) {
  EXPECT_FALSE(almacen().ExistenItemsConSeriales(QStringLiteral("DEF")));  // no items table yet
  crearItems();
  // An item without serials does not count; B, added next with the mark set, turns the answer to
  // true.
  item(QStringLiteral("A"), QStringLiteral("DEF"));
  EXPECT_FALSE(almacen().ExistenItemsConSeriales(QStringLiteral("DEF")));
  item(QStringLiteral("B"), QStringLiteral("DEF"), QStringLiteral("0"), 1);
  EXPECT_TRUE(almacen().ExistenItemsConSeriales(QStringLiteral("DEF")));
  ASSERT_TRUE(almacen().Guardar(nuevo(QStringLiteral("D1")), true, kC1, kS1));
  // Leaves out the department asked about, since it cannot require itself.
  EXPECT_EQ(almacen().OtrosDepartamentos(QStringLiteral("D1")), QStringList{QStringLiteral("DEF")});
  EXPECT_EQ(almacen().Clases(), QStringList{QStringLiteral("DEF")});
  EXPECT_EQ(almacen().Servidores(), QStringList{QStringLiteral("DEF")});
  EXPECT_TRUE(almacen().Mascaras().isEmpty());
  // Asking for imported ones leaves out the two national classes, so only 7 remains of the three
  // rows.
  const QList<OpcionLista> importados = almacen().ClasificacionesLicor(true);
  ASSERT_EQ(importados.size(), 1);
  EXPECT_EQ(importados[0].valor, 7);
  EXPECT_EQ(importados[0].texto, QStringLiteral("IMPORTADO A"));
}

// Saves through the store and reads through ReglasDepartamento, so both must agree on the stored
// forms.
TEST_P(AlmacenDepartamentosPrueba, LasReglasDeUnDepartamentoSeLeenDeSuFila) {
  crearRoles({QStringLiteral("TEC")});
  DatosDepartamento d = nuevo(QStringLiteral("SRV"));
  d.EsServicio = true;
  d.ServicioModo = 2;
  // Mode 2 allows one server, so this 3 reaches the rules as 1.
  d.ServicioMaximoServidores = 3;
  d.SolicitarCategoriaTransaccion = true;
  d.ObligarCategoriaTransaccion = true;
  d.AplicaCapas = true;
  d.AplicaCapasPerecedero = true;
  d.RolesServicio = {QStringLiteral("TEC")};
  ASSERT_TRUE(almacen().Guardar(d, true, kC1, kS1));
  // The code is given in lower case to show that the lookup ignores case.
  const auto r = ReglasDepartamento::Leer(db_, QStringLiteral("srv"));
  // Must be an ASSERT: the lines below dereference r.
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(r->EsServicio());
  EXPECT_TRUE(r->EsModoUnServidor());
  EXPECT_EQ(r->MaximoServidores(), 1);
  EXPECT_TRUE(r->CapasPerecederas());
  // Never set on the record: it follows from having layers and perishables together.
  EXPECT_TRUE(r->CapasObligarEtiqueta());
  EXPECT_EQ(r->RotuloSerial(), QStringLiteral("S/N"));
  // An empty category still has to be asked for, because the department makes it obligatory.
  EXPECT_TRUE(r->DebePedirCategoriaRenglon(QString()));
  EXPECT_TRUE(r->RolPermitido(QStringLiteral("tec")));
  EXPECT_FALSE(r->RolPermitido(QStringLiteral("AYU")));
  // An unknown code and an empty one both give no rules at all, not a set of defaults, so callers
  // must test the result.
  EXPECT_FALSE(ReglasDepartamento::Leer(db_, QStringLiteral("NOHAY")).has_value());
  EXPECT_FALSE(ReglasDepartamento::Leer(db_, QString()).has_value());
}

// The tests above are parameterised by engine and need this instantiation to run.
VELMORA_EN_CADA_MOTOR(AlmacenDepartamentosPrueba);

}  // namespace
