#pragma once
#include <QString>

#include <functional>

class clsDB;
class SincronizacionXML;

// Answer type "1001", "Descargar Venta realizada en el Servidor": a sales
// invoice or delivery note the service issued to this point, put into the
// goods-entry lines the request handed over, from the issuing company as
// the supplier. The receiving warehouse is asked first, outside the
// answer's transaction; an unattended run cancels.
//
// A sale is entered once: its download is refused while the response that
// records it waits for the service (ecRespuestaTransaccion) and for good
// once an entry was saved from it (vwebVentasDescargadas, claimed by the
// saving of the entry). A download the user leaves unsaved claims nothing.
class DescargarVentaServidor {
 public:
  DescargarVentaServidor() = delete;

  // The question of the receiving warehouse among those of the inventory
  // that receive from the service: the code, empty when none was chosen.
  // Called on the processor's thread with no transaction open.
  using PreguntaDeposito = std::function<QString(clsDB& db, const QString& inventario)>;
  // Installed by the windows library; unset: nobody is asked (cancelled).
  static void EstablecerPreguntaDeposito(PreguntaDeposito pregunta);

  static bool Preparar(SincronizacionXML& r);
  static bool Ejecutar(SincronizacionXML& r);
  static void Registrar(SincronizacionXML& r);

  // True when the sale was entered here before (a row of
  // vwebVentasDescargadas); also true when that could not be read.
  static bool VentaYaIngresada(clsDB& db, qint32 idVenta);
};
