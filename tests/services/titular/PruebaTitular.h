#pragma once
// The reception's queue fixture with what a titular change must move or
// leave: a third customer "CLI3" without patients, a service order and a
// sale of CLI1's patient PAC1, and PAC1's two histories.
#include "../atencion/PruebaAtencion.h"

class PruebaTitular : public PruebaAtencion {
 protected:
  void SetUp() override {
    PruebaAtencion::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, LimiteCredito, "
        "TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, idZona, idGrupoCliente, "
        "FacturarPuertoLibre) VALUES ('CLI3', 1, 'NOMBRE CLI3', 0, 0, 0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)");
    sql("INSERT INTO OrdenServicios (idCliente, idPaciente) VALUES ('CLI1', 'PAC1')");
    sql("INSERT INTO Ventas (idVenta, idCompania, idCliente) VALUES (900, 'DEF', 'CLI1')");
  }
  // Where each table keeps CLI1's patient PAC1 and the rest, in one text.
  QString estado() {
    QStringList r;
    r << QStringLiteral("pacientes ") +
             filas(QStringLiteral("SELECT idCliente, idPaciente FROM ClientesPacientes ORDER BY idCliente, idPaciente"))
                 .join(u' ');
    r << QStringLiteral("historias ") +
             filas(QStringLiteral("SELECT CodigoHistoria, idCliente, idPaciente FROM ServiciosHistorias ORDER BY "
                                  "CodigoHistoria"))
                 .join(u' ');
    r << QStringLiteral("atenciones ") +
             filas(QStringLiteral("SELECT idAtencion, idCliente, idPaciente FROM AtencionClientePaciente ORDER BY "
                                  "idAtencion"))
                 .join(u' ');
    r << QStringLiteral("ordenes ") + filas(QStringLiteral("SELECT idCliente, idPaciente FROM OrdenServicios")).join(u' ');
    r << QStringLiteral("ventas ") + filas(QStringLiteral("SELECT idCliente FROM Ventas WHERE idVenta = 900")).join(u' ');
    return r.join(u'\n');
  }
};
