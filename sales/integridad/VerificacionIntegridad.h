#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;
struct EncabezadoVenta;

// What must hold for every document right after its commit: the movement
// lines of a posted document are all valid, and its header row exists.
// Lines left not valid are repaired and the repair is logged; a missing
// header is logged as an error. Nothing is shown to the user and nothing
// is answered: the document is already committed. A failed query or update
// raises through the database object as any other error.
class VerificacionIntegridad {
 public:
  explicit VerificacionIntegridad(clsDB& db) : db_(db) {}

  // A sale: lines of idVenta, header table Ventas, posted when VentaRealizada.
  void VerificarIntegridadVenta(const EncabezadoVenta& venta);
  // A goods entry (idIngreso, IngresoMercancia) or exit (idEgreso,
  // EgresoMercancia), posted when MovimientoRealizado.
  void VerificarIntegridadEntradaSalida(qint32 idDocumento, const QString& idProveedor, bool movimientoRealizado,
                                        bool esEntrada);

 private:
  struct Documento {
    QString tablaEncabezado;
    QString campoClave;
    QString campoRealizado;
    qint32 id = 0;
    QString tercero;
    bool realizado = false;
    QString codigoReparacion, codigoFaltante;
    QString letraDocumento, letraTercero, letraTerceroFaltante;
    QString prefijoFaltante;
  };
  void Verificar(const Documento& d);
  void Registrar(const QString& codigo, const QString& descripcion, const Documento& d, const QString& prefijoSistema);

  clsDB& db_;
};
