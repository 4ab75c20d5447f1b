/*
 * Connects the warranty exchange window to the running program by filling a struct of callbacks
 * with calls to its services. DeLaAplicacion builds the document's own environment first, then
 * takes the connection, inventory and user from it and captures them by value in the lambdas. The
 * look-ups therefore keep answering for the session they were built in, and the connection behind
 * the captured pointer must outlive them. The serial checks, the department rule and the warehouse
 * list answer false, 0 or empty when that pointer is null.
 */
#include "cambios/ui/EntornoCambioGarantia.h"

#include "RegistroServicios.h"
#include "ServiciosFichas.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "busqueda/basVentanaBusqueda.h"
#include "clsZelVuzazir.h"
#include "codigos/ResolucionCodigoItem.h"
#include "comunes/ConsultasDocumento.h"
#include "seguridad/Seguridad.h"
#include "seriales/basSeriales.h"
#include "traslados/ListaDepositos.h"

namespace {

// Opens a card on a single record with editing, adding and deleting off; extra1 and extra2 go into
// the request unchanged.
void abrirFicha(QWidget* dueno, qint32 numero, const QString& clave, const QVariant& extra1 = {},
                const QVariant& extra2 = {}) {
  PeticionFicha p;
  p.numero = numero;
  p.clave = clave;
  p.registroUnico = true;
  p.permitirEditar = false;
  p.permitirAgregar = false;
  p.permitirEliminar = false;
  p.extra1 = extra1;
  p.extra2 = extra2;
  p.padre = dueno;
  RegistroServicios::obtener<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

}  // namespace

EntornoCambioGarantia EntornoCambioGarantia::DeLaAplicacion() {
  EntornoCambioGarantia e;
  e.documento = CambiosGarantia::Entorno::DeLaAplicacion();
  e.tituloPrograma = Seguridad::NombreProducto();
  // The struct's default mask stays when there is no application, no Zel object or only an empty
  // mask.
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel())
      if (!z->sDefaultMascaraFecha.isEmpty()) e.mascaraFecha = z->sDefaultMascaraFecha;
  clsDB* db = e.documento.db;
  const QString inv = e.documento.inventario;
  const QString usuario = e.documento.usuario;
  e.buscarItemPorSerial = [db, inv](QWidget* dueno, const QString& serial, QString& idItem, QString& guardado) {
    // codigo goes in as the typed serial and comes back as the item code. idItem is written even
    // on failure, so callers must look at the result before using it.
    QString codigo = serial;
    bool encontrado = false;
    guardado.clear();
    ResolucionCodigoItem::BuscarItemPorSerial(inv, codigo, dueno, guardado, true, encontrado, db);
    idItem = codigo;
    return encontrado && !guardado.isEmpty();
  };
  // The outgoing serial's warehouse comes back from the check, so no
  // transfer is ever offered for it.
  e.verificarDisponible = [db](const QString& serial, const QString& idItem, QString& deposito, qint32& codigo) {
    if (!db) return false;
    qint32 fila = -1;
    deposito.clear();
    return basSeriales::VerificarSerialDisponible(serial, codigo, fila, *db, idItem, deposito, true, false);
  };
  e.verificarEntrada = [db](const QString& serial, const QString& idItem, qint32& codigo) {
    if (!db) return false;
    qint32 fila = -1;
    return basSeriales::VerificarSerialEntradaODevolucion(serial, codigo, fila, *db, idItem, false, 0);
  };
  e.reglaDepartamento = [db](const QString& idItem) {
    if (!db) return qint32(0);
    QString rotulo, mascara;
    qint32 complementarios = 0;
    return basSeriales::ReglasSerialesDepartamento(idItem, *db, rotulo, mascara, complementarios);
  };
  e.textoEstado = [](qint32 codigo) { return ConsultasDocumento::TextoEstadoSerial(codigo); };
  // The replacements go into warehouses open for entries, of type 0, the
  // user's own when he has any.
  e.depositos = [db, inv, usuario] {
    if (!db) return QStringList();
    ListaDepositos lista(*db, usuario, inv);
    ListaDepositos::Filtro f;
    f.Entrada = true;
    f.TipoCero = true;
    QString inventario = inv;
    lista.Llenar(f, inventario);
    return lista.Codigos();
  };
  e.elegirCambio = [db](QWidget* dueno, const QString& consulta) {
    ArgumentosVentanaBusqueda a;
    a.vSQL = consulta;
    a.FormOrigen = dueno;
    a.MostrarSiempre = true;
    a.db = db;
    ResultadoVentanaBusqueda r;
    if (!basVentanaBusqueda::MostrarVentanaBusqueda(a, r)) return 0;
    // A result that is not a number becomes 0, which AbrirRegistroInterno takes as nothing chosen.
    return r.Resultado.trimmed().toInt();
  };
  e.abrirProveedor = [](QWidget* dueno, const QString& proveedor) {
    PeticionFicha p;
    p.numero = 1;
    p.clave = proveedor;
    p.registroUnico = true;
    p.padre = dueno;
    RegistroServicios::obtener<ServiciosFichas>()->AbrirFichaPorNumero(p);
  };
  // The goods window takes True as an exit and its second value as its item
  // commands locked.
  e.abrirDocumento = [](QWidget* dueno, bool salida, qint32 numero) {
    // The number goes out with a leading space, 310 as " 310", the form that Local_LlenarForm in
    // the exchange window reads as a stored number.
    abrirFicha(dueno, salida ? 29 : 19, QStringLiteral(" ") + QString::number(numero), salida, true);
  };
  return e;
}
