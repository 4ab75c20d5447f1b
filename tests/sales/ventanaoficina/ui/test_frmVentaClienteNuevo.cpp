// A customer not on file typed by its tax id in the office sales window's
// customer box (offscreen, each engine).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <vector>

#include "PaisDePrueba.h"
#include "PruebaVentaOficina.h"
#include "fichas/TextosFichas.h"

namespace {

class frmVentaClienteNuevo : public PruebaVentaOficina {};

// At a Venezuelan shop: an unknown RIF and Enter asks the program's own
// question; Sí opens the customer card on a new customer with the RIF, and
// once it is saved the sale starts for it. No, or a card left unsaved,
// keeps the RIF typed and adds nothing; the customer button then opens the
// card on it as a new customer. A code that is no RIF, or a user without
// the right to add customers, is told it was not found.
TEST_P(frmVentaClienteNuevo, UnRIFQueNoEstaSeAgregaDesdeLaCaja) {
  PaisDePrueba pais(QStringLiteral("VE"));
  const QString rif = QStringLiteral("J-12345678-4");
  const struct Caso {
    const char* nombre;
    QString tecleado;
    int respuesta;  // 0: nothing is asked
    bool guarda;
    bool derecho;
    bool agregado;
  } casos[] = {
      {"aceptado", rif, vb::Yes, true, true, true},
      {"rechazado", rif, vb::No, true, true, false},
      {"ficha sin guardar", rif, vb::Yes, false, true, false},
      {"no es un RIF", QStringLiteral("ABC-1"), 0, true, true, false},
      {"sin derecho a agregar clientes", rif, 0, true, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DELETE FROM ClientesSedes WHERE idCliente = '%1'").arg(c.tecleado)));
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DELETE FROM Clientes WHERE idCliente = '%1'").arg(c.tecleado)));
    entorno_->permisos = {frmVenta::kPermisoVentana, 471};
    if (c.derecho) entorno_->permisos.insert({20001, 20002});
    frmVenta& f = ventana();
    std::vector<ArgumentosAbrirFicha> aperturas;
    const bool guarda = c.guarda;
    f.AbridorFichas = [&, guarda](const ArgumentosAbrirFicha& a) {
      aperturas.push_back(a);
      ResultadoAbrirFicha r;
      r.Abierta = true;
      if (guarda && !a.ClaveAgregar.isEmpty()) {
        const QString alta = QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('%1', 'CLIENTE %1')");
        EXPECT_TRUE(db_.EjecutarSQL(alta.arg(a.ClaveAgregar)));
        r.Clave = a.ClaveAgregar;
      }
      return r;
    };
    mensajes.limpiar();
    if (c.respuesta) mensajes.responder(c.respuesta);
    f.cmbCodigo()->setEditText(c.tecleado);
    QTest::keyClick(f.cmbCodigo()->lineEdit(), Qt::Key_Return);

    const QString pregunta = QStringLiteral("¿Desea agregar este nuevo elemento: ") + c.tecleado + u'?';
    bool preguntado = false, noEncontrado = false;
    for (const auto& p : mensajes.preguntas()) {
      preguntado |= p.texto == pregunta;
      noEncontrado |= p.texto == TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro) + c.tecleado;
    }
    EXPECT_EQ(preguntado, c.respuesta != 0);
    ASSERT_EQ(aperturas.size(), c.respuesta == vb::Yes ? 1u : 0u);
    for (const ArgumentosAbrirFicha& a : aperturas) {
      EXPECT_EQ(a.Ficha, 0);
      EXPECT_EQ(a.ClaveAgregar, c.tecleado);
      EXPECT_TRUE(a.AgregarClave);
      EXPECT_TRUE(a.CerrarAlGuardar);
      EXPECT_TRUE(a.DevolverClave);
      EXPECT_TRUE(a.Clave.isEmpty());
    }
    const QString guardado = QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = '%1'").arg(c.tecleado);
    EXPECT_EQ(db_.HayRegistrosSQL(guardado), c.agregado);
    EXPECT_EQ(f.CampoMostrar(), c.agregado);
    EXPECT_EQ(f.Agregar(), c.agregado);
    if (c.agregado) {
      EXPECT_EQ(f.CodigoDelCliente(), c.tecleado);
      EXPECT_FALSE(f.cmbCodigo()->isEnabled());
    } else if (c.respuesta) {
      EXPECT_EQ(f.cmbCodigo()->currentText(), c.tecleado) << "what was typed stays";
      EXPECT_FALSE(noEncontrado);
      // The customer button opens the card on the code typed, as new.
      aperturas.clear();
      f.bAbrirCliente_Click();
      ASSERT_EQ(aperturas.size(), 1u);
      EXPECT_EQ(aperturas[0].ClaveAgregar, c.tecleado);
      EXPECT_TRUE(aperturas[0].Clave.isEmpty());
      EXPECT_EQ(f.CampoMostrar(), c.guarda);
    } else {
      EXPECT_TRUE(noEncontrado);
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(frmVentaClienteNuevo);
