#pragma once
// The service parameters' fixture: the line editor's database (a service
// department TALLER with settings of its own, a department VITRINA that is
// no service department, the repair REPARA under TALLER without a row of
// its own, PULIDO under VITRINA with its own row, staff and roles) plus two
// descriptor masks whose fields were stored out of their number order, a
// brand and a serial with stored details. The store works on the station's
// connection (the daily login on MariaDB).
#include "../editor/PruebaEditor.h"

#include "catalogo/AlmacenParametrosServicio.h"

class PruebaParametros : public PruebaEditor {
 protected:
  void SetUp() override {
    PruebaEditor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("UPDATE Departamentos SET ServicioMascara = 'EQUIPO', ServicioDeducirTDC = 0.03 WHERE idDepartamento = "
        "'TALLER'");
    sql("INSERT INTO MascarasServicios (idMascara, Descripcion) VALUES ('EQUIPO', 'Datos del equipo')");
    sql("INSERT INTO MascarasServicios (idMascara, Descripcion) VALUES ('AUTO', 'Datos del auto')");
    // Field, caption, kind, length, x, y, w, h, required, always shown.
    for (const char* f : {"40|Falla|1|0|0|1200|3000|0|0|1", "10|Marca|2|0|0|0|0|0|0|0",
                          "30|Cargador|0|0|0|900|0|0|0|1", "20|Modelo|1|15|0|400|0|0|1|0",
                          "50|Oculto|5|0|0|1600|0|0|0|1", "60|IMEI|3|0|0|2000|0|0|0|0"}) {
      const QStringList c = QString::fromLatin1(f).split(u'|');
      sql(QStringLiteral("INSERT INTO MascarasServiciosCampos (idMascara, idCampo, Caption, TipoCampo, LongitudCampo, "
                         "cX, cY, cW, cH, CampoRequerido, MostrarSiempre) VALUES ('EQUIPO', %1, '%2', %3, %4, %5, "
                         "%6, %7, %8, %9, %10)")
              .arg(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]));
    }
    sql("INSERT INTO MascarasServiciosCampos (idMascara, idCampo, Caption, TipoCampo) VALUES ('AUTO', 1, 'Placa', 1)");
    sql("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('MARCA1', 'MARCA UNO')");
    sql("INSERT INTO InfoSeriales (Serial, V01, V02, V03, V04, V05) VALUES ('S1', 'ACME', 'X1', NULL, 'ROTA', "
        "'3569')");
  }

  // The item's own row as stored, every column, or nothing.
  QStringList filaItem(const char* item) {
    return filas(QStringLiteral("SELECT * FROM ItemServicios WHERE idItem = '%1'").arg(QLatin1String(item)));
  }

  static ParametrosServicio propios() {
    ParametrosServicio p;
    p.Modo = 0;
    p.MontoModo = m("12.5");
    p.DeducirTDC = m("3");
    p.MaximoServidores = 2;
    p.RequiereFechaInicio = true;
    p.RequiereInsumos = true;
    p.EsCambioDeItems = true;
    p.Mascara = QStringLiteral("AUTO");
    p.Servidor = QStringLiteral("TEC1");
    p.Rol = QStringLiteral("AYUDANTE");
    return p;
  }
};
