/*
 * Offers to create a customer for an unknown code that reads as a tax id. OfrecerEnCaja wraps
 * Ofrecer for a combo box: Ofrecer filters the code, asks the user, runs the caller's abrirFicha
 * and confirms the result in the database, and the wrapper turns that answer into the box's text
 * and Cancel. FichaNueva returns its code in the form abrirFicha must give, so it can serve as
 * that callback's body.
 */
#include "ui/AltaClienteTecleado.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include "FormatoRIF.h"
#include "RegistroServicios.h"
#include "ServiciosFichas.h"
#include "clsDB.h"
#include "fichas/ConsultasFicha.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/CamposFormulario.h"

namespace {

// Whether a customer has the code; false too when the query fails.
bool guardado(clsDB& db, const QString& codigo, bool& exito) {
  exito = false;
  return db.HayRegistrosSQL(
      ConsultasFicha::ExisteRegistro(db.Sintaxis(), QStringLiteral("Clientes"), QStringLiteral("idCliente"), codigo),
      &exito);
}

}  // namespace

bool AltaClienteTecleado::Existe(clsDB& db, const QString& codigo) {
  bool exito = false;
  const bool hay = guardado(db, codigo, exito);
  return hay || !exito;
}

bool AltaClienteTecleado::EsIdentificacionFiscal(const QString& codigo) {
  // The code box turned the blanks of what was typed into "_".
  const QString tecleado = QString(codigo).replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed();
  // Without a digit the text is never tried as a tax id, so a plain name typed in the box is
  // turned away here.
  if (tecleado.isEmpty() || !tecleado.contains(QRegularExpression(QStringLiteral("\\d")))) return false;
  return FormatoRIF::RIFParaGuardar(tecleado).has_value();
}

AltaClienteTecleado::Resultado AltaClienteTecleado::Ofrecer(clsDB& db, const Peticion& p, QString& agregado) {
  agregado.clear();
  const QString codigo = p.codigo.trimmed();
  // The order matters: the tests on the text come first, the database is queried only for a tax
  // id, and puedeAgregar runs last, only for a code that is not stored.
  if (codigo.isEmpty() || !p.abrirFicha || !EsIdentificacionFiscal(codigo) || Existe(db, codigo) ||
      !p.puedeAgregar || !p.puedeAgregar())
    return Resultado::NoOfrecido;
  const QString titulo = p.dueno ? p.dueno->windowTitle() : QString();
  if (ServicioMensajes::MsgBox(QStringLiteral("¿") + TextosFichas::texto(TextosFichas::kAgregarNuevoElemento) + codigo +
                                   QStringLiteral("?"),
                               vb::YesNo | vb::Question, titulo) != vb::Yes)
    return Resultado::Rechazado;
  const QString nuevo = p.abrirFicha(codigo).trimmed();
  bool exito = false;
  // The code the card returns may differ from the one typed, so it is looked up again. Here a
  // failed query counts as not added, the opposite of Existe, because the document must not go on
  // with an unconfirmed customer.
  if (nuevo.isEmpty() || !guardado(db, nuevo, exito) || !exito) return Resultado::Rechazado;
  agregado = nuevo;
  return Resultado::Agregado;
}

bool AltaClienteTecleado::OfrecerEnCaja(clsDB& db, QComboBox* caja, const Peticion& p, bool& Cancel) {
  QString nuevo;
  switch (Ofrecer(db, p, nuevo)) {
    case Resultado::NoOfrecido:
      return false;
    case Resultado::Rechazado:
      // Nothing was added: the code stays as typed, to be corrected.
      CamposFormulario::ponerTexto(caja, p.codigo);
      // A combo box that is not editable has no line edit, hence the second test.
      if (caja && caja->lineEdit()) caja->lineEdit()->selectAll();
      Cancel = true;
      return true;
    case Resultado::Agregado:
      // The document goes on with the customer just saved.
      CamposFormulario::ponerTexto(caja, nuevo);
      return false;
  }
  return false;
}

QString AltaClienteTecleado::FichaNueva(const QString& codigo, QWidget* dueno, bool fichaCorta) {
  PeticionFicha p;
  p.numero = 0;
  p.claveAgregar = codigo;
  p.agregarClave = true;
  p.cerrarAlGuardar = true;
  p.permitirEliminar = false;
  p.padre = dueno;
  p.modoLigero = fichaCorta;
  QString devuelta;
  // A card that could not be opened gives an empty code, which Ofrecer takes as Rechazado.
  if (!Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p, &devuelta)) return {};
  return devuelta.trimmed();
}
