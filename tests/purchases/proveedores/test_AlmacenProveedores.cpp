// The suppliers' table as their card writes it: the texts in their case and
// blanks as NULL, the built-in supplier never occasional and never deleted,
// each change and deletion tracked in the same transaction, and a save over
// a supplier another station changed meanwhile refused with nothing written.
#include <gtest/gtest.h>

#include "PruebaProveedores.h"
#include "proveedores/AlmacenProveedores.h"

namespace {

using R = AlmacenProveedores::Resultado;

class Proveedores : public PruebaProveedores {
 protected:
  // The code goes into the SQL as it comes, so it must be given in its stored form. A supplier
  // without a row gives the text "(no está)" instead of an empty one, which keeps it apart from a
  // row of blanks.
  QString guardado(const char* codigo) {
    return filas(QStringLiteral("SELECT Descripcion, Representante, Direccion, Telefonos, email, ProveedorOcasional, "
                                "TipoProveedor, DomicilioProveedor, TipoFiscalProveedor, EsquemaRetencion FROM "
                                "Proveedores WHERE idProveedor = '%1'")
                     .arg(QLatin1String(codigo)))
        .value(0, QStringLiteral("(no está)"));
  }
  // The change log in the order it was written. In the rows expected below, operation 3 goes with
  // a new supplier, 0 with a change and 1 with a deletion.
  QStringList cambios() { return filas("SELECT Operacion, Tabla, Clave1String FROM CambiosDB ORDER BY idCambio"); }
};

TEST_P(Proveedores, UnProveedorNuevoSeGuardaEnSuFormaYQuedaRegistrado) {
  AlmacenProveedores a(db_, QStringLiteral("ana"));
  struct Caso {
    const char* codigo;
    const char* nombre;
    const char* contacto;
    const char* direccion;
    const char* telefonos;
    const char* email;
    bool ocasional;
    qint16 domicilio;
    const char* clase;
    // The whole row as guardado() joins it, in the order of the columns in its SELECT.
    const char* guardado;
  };
  // The first case shows each text's own rule: outer blanks go, name and address turn to capitals,
  // the contact gets a capital per word and keeps its two inner blanks, the email turns to small
  // letters, and telephones made of blanks become NULL. The second has an apostrophe, which must
  // reach the row unchanged, and empty texts, the fiscal class included, which end as NULL.
  // Neither sets the withholding scheme, yet both rows hold DEF.
  const Caso casos[] = {
      {"p2", "  distribuidora éxito ", "jUAN  pérez", " av. 5 ", "   ", " Ventas@Exito.COM ", true, 1, "N.D.",
       "DISTRIBUIDORA ÉXITO|Juan  Pérez|AV. 5|NULL|ventas@exito.com|1|1|1|N.D.|DEF"},
      {"P3", "O'Brien e hijos", "", "", "", "", false, 0, "", "O'BRIEN E HIJOS|NULL|NULL|NULL|NULL|0|0|0|NULL|DEF"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    DatosProveedor p;
    p.idProveedor = QString::fromUtf8(c.codigo);
    p.Descripcion = QString::fromUtf8(c.nombre);
    p.Representante = QString::fromUtf8(c.contacto);
    p.Direccion = QString::fromUtf8(c.direccion);
    p.Telefonos = QString::fromUtf8(c.telefonos);
    p.email = QString::fromUtf8(c.email);
    p.ProveedorOcasional = c.ocasional;
    p.DomicilioProveedor = c.domicilio;
    p.TipoFiscalProveedor = QString::fromUtf8(c.clase);
    // The second argument is true for a supplier to be inserted and false for one already on file.
    ASSERT_EQ(a.Guardar(p, true), R::Hecho);
    // The row is looked up in capitals because "p2" is stored as "P2".
    EXPECT_EQ(guardado(QString::fromUtf8(c.codigo).toUpper().toUtf8().constData()), QString::fromUtf8(c.guardado));
  }
  EXPECT_EQ(cambios(), (QStringList{"3|Proveedores|P2", "3|Proveedores|P3"}));
  // The same code twice is the database's refusal, and tracks nothing.
  DatosProveedor otro;
  otro.idProveedor = QStringLiteral("P1");
  otro.Descripcion = QStringLiteral("OTRO");
  EXPECT_EQ(a.Guardar(otro, true), R::Fallido);
  EXPECT_EQ(valor("SELECT Descripcion FROM Proveedores WHERE idProveedor = 'P1'").toString(), "UNO");
  // Without a name nothing is written.
  otro.idProveedor = QStringLiteral("VACIO");
  otro.Descripcion = QStringLiteral("   ");
  EXPECT_EQ(a.Guardar(otro, true), R::FaltaNombre);
  EXPECT_EQ(guardado("VACIO"), "(no está)");
  // Still the two rows of the cases: neither the repeated code nor the missing name left a trace
  // in the log.
  EXPECT_EQ(cambios().size(), 2);
}

TEST_P(Proveedores, ElPredeterminadoNuncaQuedaOcasional) {
  AlmacenProveedores a(db_, QStringLiteral("ana"));
  DatosProveedor p;
  // The code is accepted in small letters and finds the row 'DEF'.
  ASSERT_EQ(a.Leer(QStringLiteral("def"), false, p), LecturaFicha::Leido);
  p.ProveedorOcasional = true;
  // The save is not refused: it reports success and the flag alone is dropped.
  ASSERT_EQ(a.Guardar(p, false), R::Hecho);
  EXPECT_EQ(valor("SELECT ProveedorOcasional FROM Proveedores WHERE idProveedor = 'DEF'").toInt(), 0);
}

TEST_P(Proveedores, UnCambioLeeLoGuardadoYEscribeSoloSuFila) {
  // Written by SQL to leave values in the row that Leer has to replace: two NULLs and a person
  // kind of 7.
  sql("UPDATE Proveedores SET TipoFiscalProveedor = NULL, PersoneriaProveedor = 7, EsquemaRetencion = NULL "
      "WHERE idProveedor = 'P1'");
  AlmacenProveedores a(db_, QStringLiteral("ana"));
  DatosProveedor p;
  ASSERT_EQ(a.Leer(QStringLiteral("P1"), false, p), LecturaFicha::Leido);
  // An empty classification and an unknown person kind read as a new
  // supplier's.
  EXPECT_EQ(p.TipoFiscalProveedor, "S.R.");
  EXPECT_EQ(p.PersoneriaProveedor, 1);
  EXPECT_EQ(p.DiasCredito, 15);
  EXPECT_GT(a.Longitud(QStringLiteral("Descripcion")), 0);
  p.Telefonos.clear();
  p.DiasCredito = 30;
  ASSERT_EQ(a.Guardar(p, false), R::Hecho);
  // The values replaced on reading are written back with the change. Only the telephones and the
  // credit days were edited, yet the NULL class is now S.R. and the person kind went from 7 to 1.
  EXPECT_EQ(filas("SELECT Telefonos, DiasCredito, TipoFiscalProveedor, PersoneriaProveedor FROM Proveedores "
                  "WHERE idProveedor = 'P1'"),
            QStringList{"NULL|30|S.R.|1"});
  EXPECT_EQ(valor("SELECT Descripcion FROM Proveedores WHERE idProveedor = 'DEF'").toString(),
            "PROVEEDOR PREDETERMINADO");
  EXPECT_EQ(cambios(), QStringList{"0|Proveedores|P1"});
  EXPECT_EQ(a.Leer(QStringLiteral("NOHAY"), false, p), LecturaFicha::NoExiste);
}

// Two stations show the same supplier; the first save wins, the second
// writes nothing and is told so, also when the row is deleted meanwhile.
TEST_P(Proveedores, DosEstacionesGuardanElMismoProveedorYSoloUnaEscribe) {
  // Both stores work on the same connection, one after the other, so the conflict comes from the
  // age of the copy each one holds and not from locks.
  AlmacenProveedores a(db_, QStringLiteral("ana")), b(db_, QStringLiteral("luis"));
  DatosProveedor pa, pb;
  ASSERT_EQ(a.Leer(QStringLiteral("P1"), false, pa), LecturaFicha::Leido);
  ASSERT_EQ(b.Leer(QStringLiteral("P1"), false, pb), LecturaFicha::Leido);
  pa.Fax = QStringLiteral("111");
  pb.Fax = QStringLiteral("222");
  ASSERT_EQ(a.Guardar(pa, false), R::Hecho);
  // pb was read before the first save and still carries the stamp of that moment, so it no longer
  // matches the row.
  EXPECT_EQ(b.Guardar(pb, false), R::Conflicto);
  EXPECT_EQ(valor("SELECT Fax FROM Proveedores WHERE idProveedor = 'P1'").toString(), "111");
  EXPECT_EQ(cambios(), QStringList{"0|Proveedores|P1"});
  // Read again, the second station's change goes through.
  ASSERT_EQ(b.Leer(QStringLiteral("P1"), false, pb), LecturaFicha::Leido);
  pb.Fax = QStringLiteral("222");
  EXPECT_EQ(b.Guardar(pb, false), R::Hecho);
  // A deletion over a stale copy is refused as well.
  EXPECT_EQ(a.Eliminar(QStringLiteral("P1"), pa.Sello), R::Conflicto);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'P1'").toInt(), 1);
}

TEST_P(Proveedores, BorrarQuedaRegistradoYElPredeterminadoNoSeBorra) {
  AlmacenProveedores a(db_, QStringLiteral("ana"));
  // The code is put in its stored form before it is compared, so neither small letters nor outer
  // blanks get past the refusal.
  EXPECT_EQ(a.Eliminar(QStringLiteral("def")), R::Predeterminado);
  EXPECT_EQ(a.Eliminar(QStringLiteral(" DEF ")), R::Predeterminado);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'DEF'").toInt(), 1);
  EXPECT_EQ(a.Eliminar(QStringLiteral("NOHAY")), R::NoExiste);
  DatosProveedor p;
  ASSERT_EQ(a.Leer(QStringLiteral("P1"), false, p), LecturaFicha::Leido);
  // With the stamp just read the deletion goes through, unlike one made with an old stamp.
  ASSERT_EQ(a.Eliminar(QStringLiteral("P1"), p.Sello), R::Hecho);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'P1'").toInt(), 0);
  // One row only: the two refusals and the code that does not exist were not logged.
  EXPECT_EQ(cambios(), QStringList{"1|Proveedores|P1"});
}

TEST_P(Proveedores, SinElDerechoDeEdicionNadaSeEscribe) {
  // The right is taken away before the store is used; reading below still works, as only writing
  // depends on it.
  seguridad_->negados.insert(AlmacenProveedores::kPermisoEdicion);
  AlmacenProveedores a(db_, QStringLiteral("ana"));
  DatosProveedor p;
  ASSERT_EQ(a.Leer(QStringLiteral("P1"), false, p), LecturaFicha::Leido);
  p.Descripcion = QStringLiteral("CAMBIADO");
  EXPECT_EQ(a.Guardar(p, false), R::SinPermiso);
  // P1 exists and is not the built-in supplier, so the missing right is the only reason left for
  // the refusal.
  EXPECT_EQ(a.Eliminar(QStringLiteral("P1")), R::SinPermiso);
  EXPECT_EQ(valor("SELECT Descripcion FROM Proveedores WHERE idProveedor = 'P1'").toString(), "UNO");
  EXPECT_TRUE(cambios().isEmpty());
}

}  // namespace

// TEST_P only defines the bodies; this line gives the fixture its engines, and without it none of
// the tests above would run.
VELMORA_EN_CADA_MOTOR(Proveedores);
