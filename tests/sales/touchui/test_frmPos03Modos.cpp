// The touch window's other uses and the line prompts (offscreen, each
// engine): the preview of a point's menu board only where it belongs, a
// line whose item lets its description change, an item sold in a size
// pattern, and a pro-forma whose save failed printing nothing.
#include <gtest/gtest.h>

#include <QPushButton>

#include "PruebaPos03.h"
#include "ServiciosNube.h"
#include "lineas/clsRenglonFactura.h"
#include "touch/IComprobantesCuentaPos03.h"

namespace {

// Answers as the central database. The preview test installs it case by case, and TearDown
// withdraws it.
class NubeCentral : public ServiciosNube {
 public:
  bool EsServidorVWeb() const override { return true; }
};

// Counts the pro-formas it is asked to print and always reports success, so a count of zero means
// the window never got as far as printing.
class ComprobantesContados : public IComprobantesCuentaPos03 {
 public:
  int proformas = 0;
  bool ImprimirProforma(qint32, bool, bool, QString&) override {
    ++proformas;
    return true;
  }
};

}  // namespace

class frmPos03Modos : public PruebaPos03 {
 protected:
  // A skip or fatal failure in the base SetUp only returns from that function, so it is checked
  // before any SQL runs. P1 is left with no price list, while P2 has DEF both assigned and
  // preferred.
  void SetUp() override {
    PruebaPos03::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Puntos (idPunto, Descripcion) VALUES ('P1', 'UNO')");
    sql("INSERT INTO Puntos (idPunto, Descripcion, PtoListaDePreciosPreferida) VALUES ('P2', 'DOS', 'DEF')");
    sql("INSERT INTO ListaDePreciosPuntos (idPunto, idLista) VALUES ('P2', 'DEF')");
  }
  // The registry is shared beyond one test, and the last preview case leaves the cloud service
  // installed, so it is withdrawn here.
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosNube>();
    PruebaPos03::TearDown();
  }
};

TEST_P(frmPos03Modos, APointIsPreviewedOnlyOnTheCentralDatabaseWithTheRight) {
  struct Caso {
    const char* nombre;
    bool central, derecho;
    qint32 modo;
    const char* punto;
    bool vista;
    const char* listas;
    const char* preferida;
  };
  // Each of the first three rows breaks one condition and expects no preview: the database, the
  // right, then the mode. The last two meet all three and differ only in whether the point has
  // lists.
  const Caso casos[] = {
      {"not the central database", false, true, 2, "P2", false, "", ""},
      {"without the right", true, false, 2, "P2", false, "", ""},
      {"the general menu board", true, true, 1, "P2", false, "", ""},
      {"a point without lists", true, true, 2, "P1", true, "***NINGUNA LISTA***", "***NINGUNA***"},
      {"a point with its lists", true, true, 2, "P2", true, "DEF", "DEF"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.central)
      RegistroServicios::Instalar<ServiciosNube>(std::make_shared<NubeCentral>());
    else
      RegistroServicios::Retirar<ServiciosNube>();
    // Assigning replaces the whole set, so a menu-board right granted in an earlier case does not
    // carry over.
    entorno_->permisos = {frmPos03::kPermisoVentana};
    if (c.derecho) entorno_->permisos.insert(frmPos03::kPermisoMenuboard);
    mensajes_.limpiar();
    // Mode and point are set before ventana(), because the preview is already decided when it
    // returns.
    modoMenuboard_ = c.modo;
    puntoVistaPrevia_ = QString::fromLatin1(c.punto);
    frmPos03& f = ventana();
    EXPECT_EQ(f.VistaPreviaPunto(), c.vista);
    if (!c.vista) continue;
    EXPECT_EQ(f.PuntoVistaPrevia(), QString::fromLatin1(c.punto));
    const QString texto = mensajes_.ultima().texto;
    EXPECT_TRUE(texto.contains(QStringLiteral("Listas de precios asignadas al punto: ") + QString::fromLatin1(c.listas)))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Lista de precios preferida por el punto: ") +
                               QString::fromLatin1(c.preferida)));
  }
}

TEST_P(frmPos03Modos, AnItemThatLetsItsDescriptionChangeIsAskedForIt) {
  sql("UPDATE Items SET ModificarDescripcion = 1 WHERE idItem = 'CAFE'");
  frmPos03& f = ventana();
  int preguntas = 0;
  // Receives the current description and returns the new one, flagging through modificado that it
  // changed.
  f.PreguntarDescripcion = [&](const QString& texto, bool& modificado) {
    ++preguntas;
    modificado = true;
    return texto + QStringLiteral(" CON LECHE");
  };
  // TORTA lacks the flag and must not ask, so the single question counted below belongs to CAFE,
  // whose line is the second.
  f.BotonPresionado(boton("TORTA"));
  f.BotonPresionado(boton("CAFE"));
  EXPECT_EQ(preguntas, 1);
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 2);
  EXPECT_EQ(f.Venta().Renglones().Linea(2).Descripcion, "ITEM CAFE CON LECHE");
}

TEST_P(frmPos03Modos, AnItemInASizePatternIsBrokenIntoItsCells) {
  sql("INSERT INTO CantidadesPatrones (idPatron, Descripcion) VALUES ('TALLAS', 'TALLAS')");
  sql("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'TORTA'");
  struct Caso {
    bool acepta;
    qint32 total;
    int renglones;
  };
  // Refusing the cells adds no line even with 4 entered, and accepting a total of 0 adds none
  // either; only accepting 4 gives a line.
  const Caso casos[] = {{false, 4, 0}, {true, 0, 0}, {true, 4, 1}};
  for (const auto& c : casos) {
    frmPos03& f = ventana();
    // All cells are cleared and one carries the whole total, so Cantidad agrees with their sum.
    f.PreguntarCeldasPatron = [&c](DatosPatron& p) {
      p.C.fill(0);
      p.C[1] = c.total;
      p.Cantidad = c.total;
      return c.acepta;
    };
    f.BotonPresionado(boton("TORTA", 2));
    ASSERT_EQ(f.Venta().Renglones().Renglones(), c.renglones) << c.acepta << " " << c.total;
    if (c.renglones) {
      // The line takes the cells' total, 4, not the 2 passed to boton().
      EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(c.total));
    }
  }
}

TEST_P(frmPos03Modos, AProformaWhoseSaveFailedPrintsNothingAndKeepsTheWindow) {
  // The test keeps its own pointer to read the count after the click.
  auto comprobantes = std::make_shared<ComprobantesContados>();
  RegistroServicios::Instalar<IComprobantesCuentaPos03>(comprobantes);
  sql("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES ('MESERO1', 'MESERO1', 1)");
  sql("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('SALON', 2)");
  sql("INSERT INTO Ventas (Ambiente, idUsuario, idCliente, Borrador, PuntoDeVenta, GranTotal) VALUES ('SALON', "
      "'MESERO1', 'DEF', 1, 1, 10)");
  // The newest sale is the account just inserted; its one line of 1 at 10 matches the total of 10.
  const int id = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, PrecioUnitario, PrecioTotalNeto, "
                     "idDeposito) VALUES (2, 'CAFE', %1, 1, 10, 10, 'DEF')")
          .arg(id));
  entorno_->permisos.insert(480);
  frmPos03& f = ventana();
  f.ModoRestaurant(1, QString(), QString(), QString(), id);
  // With the button disabled, a count of zero would prove nothing.
  ASSERT_TRUE(f.bAccion_[frmPos03::kProforma]->isEnabled());
  // No posting is installed here: the account's save cannot be stored.
  f.bAccion_Click(frmPos03::kProforma);
  EXPECT_EQ(comprobantes->proformas, 0);
  EXPECT_TRUE(f.Cargado());
  // TearDown withdraws only the cloud service, so this one is withdrawn here.
  RegistroServicios::Retirar<IComprobantesCuentaPos03>();
}

VELMORA_EN_CADA_MOTOR(frmPos03Modos);
