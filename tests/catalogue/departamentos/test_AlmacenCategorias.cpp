// Storing the transaction and line categories and the department classes:
// new defaults, save and reload, the flags' stored form, and the "DEF"
// element that stays.
#include <gtest/gtest.h>

#include "PruebaDepartamentos.h"
#include "departamentos/AlmacenCategorias.h"
#include "departamentos/AlmacenClasesDepartamentos.h"
#include "departamentos/AlmacenDepartamentos.h"

namespace {

using Tabla = AlmacenCategorias::Tabla;

// Exercises the two category tables through one store class chosen by Tabla, and the department
// classes through their own store. Each test follows a record through its whole life: read as new,
// refused, saved, reloaded, changed and deleted. Results are checked with direct SQL as well as
// through the store, so a fault shared by Leer and Guardar would still show. The class test also
// needs the department store, because a class in use cannot be deleted.
class AlmacenCategoriasPrueba : public PruebaDepartamentos {};

TEST_P(AlmacenCategoriasPrueba, CadaTablaGuardaReleeYEliminaSusCategorias) {
  for (Tabla t : {Tabla::Transacciones, Tabla::Renglones}) {
    AlmacenCategorias a(db_, t);
    const QString tabla = a.NombreTabla();
    SCOPED_TRACE(tabla.toStdString());
    const int banderas = static_cast<int>(AlmacenCategorias::Banderas(t).size());
    // The tables differ in how many flags they have, so the size of Datos::Banderas depends on the
    // table.
    EXPECT_EQ(banderas, t == Tabla::Transacciones ? 6 : 5);

    AlmacenCategorias::Datos d;
    // With true, Leer fills in the defaults for a new code and puts it in upper case: only the
    // first flag starts ticked.
    ASSERT_EQ(a.Leer(QStringLiteral("vip"), true, d), LecturaFicha::Leido);
    EXPECT_EQ(d.idCategoria, QStringLiteral("VIP"));
    ASSERT_EQ(d.Banderas.size(), banderas);
    EXPECT_TRUE(d.Banderas[0]);
    for (int i = 1; i < banderas; ++i) EXPECT_FALSE(d.Banderas[i]) << i;
    // Nothing without a description.
    EXPECT_FALSE(a.Guardar(d, true));
    d.Descripcion = QStringLiteral("  clientes vip ");
    // Flag 2 is AplicaPuntoDeVenta in both tables. The order of the flags is therefore part of the
    // contract between store and screen.
    d.Banderas[2] = true;
    ASSERT_TRUE(a.Guardar(d, true));
    EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM %1 WHERE idCategoria='VIP'").arg(tabla)),
              QStringLiteral("CLIENTES VIP"));
    EXPECT_EQ(entero(QStringLiteral("SELECT AplicaPuntoDeVenta FROM %1 WHERE idCategoria='VIP'").arg(tabla)), 1);
    EXPECT_FALSE(a.Guardar(d, true));  // the code is taken

    // A flag holding anything but 1 reads unticked and is written 0.
    sql(QStringLiteral("UPDATE %1 SET AplicaIngresoMercancia = 2 WHERE idCategoria='VIP'").arg(tabla));
    AlmacenCategorias::Datos e;
    ASSERT_EQ(a.Leer(QStringLiteral("VIP"), false, e), LecturaFicha::Leido);
    // The 2 written above reads as unticked, so the flags still equal the saved ones: 0 and 2
    // ticked, the rest not.
    EXPECT_EQ(e.Banderas, d.Banderas);
    e.Banderas[0] = false;
    ASSERT_TRUE(a.Guardar(e, false));
    // Saving replaces the 2 with 0, although the user never touched that flag.
    EXPECT_EQ(entero(QStringLiteral("SELECT AplicaIngresoMercancia FROM %1 WHERE idCategoria='VIP'").arg(tabla)), 0);
    EXPECT_EQ(entero(QStringLiteral("SELECT Activo FROM %1 WHERE idCategoria='VIP'").arg(tabla)), 0);

    // The check on the reserved code must ignore case.
    for (const char* c : {"DEF", "def", "Def"}) EXPECT_FALSE(a.Eliminar(QString::fromLatin1(c))) << c;
    // "DEF" itself can be changed.
    ASSERT_EQ(a.Leer(QStringLiteral("DEF"), false, e), LecturaFicha::Leido);
    e.Descripcion = QStringLiteral("general");
    ASSERT_TRUE(a.Guardar(e, false));
    ASSERT_TRUE(a.Eliminar(QStringLiteral("vip")));
    EXPECT_EQ(a.Leer(QStringLiteral("VIP"), false, e), LecturaFicha::NoExiste);
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE idCategoria='DEF'").arg(tabla)), 1);
  }
}

TEST_P(AlmacenCategoriasPrueba, LasClasesDeDepartamentos) {
  AlmacenClasesDepartamentos a(db_);
  QString descripcion;
  EXPECT_FALSE(a.Guardar(QStringLiteral("BEB"), QStringLiteral("  "), true));
  ASSERT_TRUE(a.Guardar(QStringLiteral("beb"), QStringLiteral(" bebidas "), true));
  ASSERT_EQ(a.Leer(QStringLiteral("BEB"), false, descripcion), LecturaFicha::Leido);
  EXPECT_EQ(descripcion, QStringLiteral("BEBIDAS"));
  ASSERT_TRUE(a.Guardar(QStringLiteral("BEB"), QStringLiteral("licores"), false));
  ASSERT_EQ(a.Leer(QStringLiteral("BEB"), false, descripcion), LecturaFicha::Leido);
  EXPECT_EQ(descripcion, QStringLiteral("LICORES"));
  EXPECT_FALSE(a.Eliminar(QStringLiteral("def")));

  // A class that a department names stays, and so does the department's code.
  DatosDepartamento d;
  AlmacenDepartamentos dep(db_);
  // Reading as new only gives defaults; the department exists once Guardar succeeds.
  ASSERT_EQ(dep.Leer(QStringLiteral("VIN"), true, QStringLiteral("C1"), QStringLiteral("S1"), d), LecturaFicha::Leido);
  d.ClaseDepartamento = QStringLiteral("BEB");
  ASSERT_TRUE(dep.Guardar(d, true, QStringLiteral("C1"), QStringLiteral("S1")));
  EXPECT_FALSE(a.Eliminar(QStringLiteral("BEB")));
  EXPECT_EQ(texto(QStringLiteral("SELECT ClaseDepartamento FROM Departamentos WHERE idDepartamento='VIN'")),
            QStringLiteral("BEB"));
  // Moving the department back to DEF releases the class, and the same deletion then succeeds.
  d.ClaseDepartamento = QStringLiteral("DEF");
  ASSERT_TRUE(dep.Guardar(d, false, QStringLiteral("C1"), QStringLiteral("S1")));
  ASSERT_TRUE(a.Eliminar(QStringLiteral("BEB")));
  EXPECT_EQ(a.Leer(QStringLiteral("BEB"), false, descripcion), LecturaFicha::NoExiste);
}

VELMORA_EN_CADA_MOTOR(AlmacenCategoriasPrueba);

}  // namespace
