// The kinds of the money documents the pre-entries name (receipts and
// deposits, payments, transfers, cheques) and the chart of accounts'
// rights, on each engine: a database of the version before them gets the
// rows of a new one, and the upgrade run again keeps what a user changed.
#include <gtest/gtest.h>

#include "PruebaEsquemaMotor.h"

namespace {

class EsquemaDocumentosDinero : public PruebaEsquemaMotor {
 protected:
  QStringList tipos() {
    return filas("SELECT Codigo, Descripcion, Abreviatura, EsFiscal FROM TiposDocumentosFiscales ORDER BY Codigo") +
           filas("SELECT idCategoria, Padre, Nombre, Orden, idRama FROM DetalleArbol WHERE idModulo = 'VELMORA' AND "
                 "idCategoria IN (26090, 26091) ORDER BY idCategoria");
  }
};

TEST_P(EsquemaDocumentosDinero, LaBaseAnteriorRecibeLosTiposDeUnaNueva) {
  crearNueva();
  const QStringList nueva = tipos();
  // What the listing shows before each document number.
  EXPECT_EQ(filas("SELECT Codigo, Abreviatura FROM TiposDocumentosFiscales WHERE Codigo IN (9, 10, 13, 14) ORDER BY "
                  "Codigo"),
            (QStringList{"9|REC", "10|PAG", "13|TRF", "14|CHQ"}));
  EXPECT_EQ(nueva.mid(nueva.size() - 2),
            (QStringList{"26090|63000000|Plan de Cuentas|005.003.002.|3", "26091|26090|Modificar|005.003.002.001.|4"}));
  sql("DELETE FROM TiposDocumentosFiscales WHERE Codigo > 8");
  sql("DELETE FROM DetalleArbol WHERE idCategoria IN (26090, 26091)");
  sql("UPDATE Valores SET ValorLargo = 32 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(tipos(), nueva);

  // Run again: a renamed abbreviation stays.
  sql("UPDATE TiposDocumentosFiscales SET Abreviatura = 'CH' WHERE Codigo = 14");
  const QStringList cambiada = tipos();
  sql("UPDATE Valores SET ValorLargo = 32 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(tipos(), cambiada);
}

VELMORA_EN_CADA_MOTOR(EsquemaDocumentosDinero);

}  // namespace
