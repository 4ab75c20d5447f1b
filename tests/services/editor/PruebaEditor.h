#pragma once
// The service lines' fixture with what the line editor reads besides: a
// service department with settings and roles of its own, a department with
// settings that is no service department, an item with settings of its
// own, staff who sell, serve, neither or are hidden, the service roles,
// and a list price that finances. Everything is read on the station's
// connection (the daily login on MariaDB).
#include "../renglones/PruebaRenglones.h"

#include <QDateTime>

class PruebaEditor : public PruebaRenglones {
 protected:
  void SetUp() override {
    PruebaRenglones::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, EsServicio, ServicioModo, ServicioMonto, "
        "ServicioMaximoServidores, ServicioServidorPredeterminado, ServicioRolPredeterminado) "
        "VALUES ('TALLER', 'TALLER', 1, 1, 30, 2, 'TEC1', 'JEFE')");
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, EsServicio, ServicioModo, ServicioMonto, "
        "ServicioServidorPredeterminado, ServicioRolPredeterminado) "
        "VALUES ('VITRINA', 'VITRINA', 0, 2, 45, 'TEC2', 'JEFE')");
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, EsServicio) VALUES ('UNROL', 'UN ROL', 1)");
    sql("UPDATE Items SET TipoItem = 2, idDepartamento = 'TALLER' WHERE idItem = 'REPARA'");
    sql("UPDATE Items SET TipoItem = 2, idDepartamento = 'VITRINA' WHERE idItem IN ('PULIDO', 'CABLE')");
    sql("INSERT INTO ItemServicios (idItem, ServicioModo, ServicioMonto, ServicioServidorPredeterminado, "
        "ServicioRolPredeterminado) VALUES ('PULIDO', 0, 0.25, 'TEC2', 'AYUDANTE')");
    for (const char* p : {"TEC1:0:1:0", "TEC2:1:0:0", "TEC3:0:1:1", "VEND:0:0:0"}) {
      const QStringList c = QString::fromLatin1(p).split(u':');
      sql(QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion, Estado_Venta, Estado_Servicio, Oculto) "
                         "VALUES ('%1', '%1', %2, %3, %4)")
              .arg(c[0], c[1], c[2], c[3]));
    }
    // The roles of these cases only, not the one a new database starts with.
    sql("DELETE FROM RolesServicio");
    sql("INSERT INTO RolesServicio (idRol, Descripcion, Activo) VALUES ('JEFE', 'JEFE', 1)");
    sql("INSERT INTO RolesServicio (idRol, Descripcion, Activo) VALUES ('AYUDANTE', 'AYUDANTE', 1)");
    sql("INSERT INTO RolesServicio (idRol, Descripcion, Activo) VALUES ('VIEJO', 'VIEJO', 0)");
    sql("INSERT INTO DepartamentosRoles (idDepartamento, idRol, MRU) VALUES ('TALLER', 'JEFE', 5)");
    sql("INSERT INTO DepartamentosRoles (idDepartamento, idRol, MRU) VALUES ('TALLER', 'AYUDANTE', 9)");
    sql("INSERT INTO DepartamentosRoles (idDepartamento, idRol, MRU) VALUES ('UNROL', 'JEFE', 1)");
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('REPARA', 'DEF', 1)");
    sql("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, Precio, TipoFinanciamiento, "
        "FinanciamientoCuotaInicial, FinanciamientoValorAuxiliar1) VALUES ('DEF', 'DEF', 'REPARA', 'DEF', 500, 1, "
        "120, 6)");
  }

  static QDateTime ahora() { return QDateTime(QDate(2026, 5, 4), QTime(10, 15, 30)); }

  // A service line of the repair at its list price, taxed at 16 %.
  static typeLineaServicio servicio(const char* precio = "500", const char* cant = "2") {
    typeLineaServicio l;
    l.Tipo = typeLineaServicio::kServicios;
    l.idItem = QStringLiteral("REPARA");
    l.idLista = QStringLiteral("DEF");
    l.Cant = m(cant);
    l.PrecioUnitario = m(precio);
    l.CostoUnitario = Monto(100);
    return l;
  }
};
