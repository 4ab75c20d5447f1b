#pragma once
#include <array>

#include <QString>
#include <QStringList>

#include "typeConfiguracionReporte.h"

// The built-in configurations of the numbered reports 0-131, as a service
// object fills them: key REPORTES_n, title text 46000 + n, the default
// template names, the subreport and fixed-design marks and the text-mode
// set-ups of the ticket and invoice reports. Neither the configuration file
// nor the options window changes this table.
class ConfiguracionesPredeterminadas {
 public:
  static constexpr int NumeroReportes = 132;

  // Fills the table. pais is the current company's country code (any
  // case); rutaDatosComun the common data folder, with or without its
  // trailing separator.
  void Llenar(const QString& pais, const QString& rutaDatosComun);
  bool Llena() const { return llena_; }

  // Entry n; std::out_of_range outside 0-131.
  const typeConfiguracionReporte& Entrada(qint32 numero) const;

  // One built-in entry as Llenar makes it; std::out_of_range outside 0-131.
  static typeConfiguracionReporte Incorporada(qint32 numero, const QString& pais, const QString& rutaDatosComun);
  // The values a record of another module's report starts with.
  static void ValoresIniciales(typeConfiguracionReporte& t);
  // "REPORTES_" and the number.
  static QString ClaveReporte(qint32 numero);
  // The folder of the text templates under the common data folder, ending
  // with a separator.
  static QString CarpetaPlantillasTexto(const QString& rutaDatosComun);
  // The same folder as the program installs it (share/velmora beside the
  // program's folder), ending with a separator: a text template not found
  // under the common data folder is taken from here.
  static QString CarpetaPlantillasTextoInstalacion(const QString& carpetaPrograma);

  // The text templates the built-in reports name.
  enum class PlantillaTexto {
    FacturaCaja,
    FacturaCajaColombia,
    FacturaCajaMexico,
    NotaRemisionMexico,
    Factura80,
    FacturaMayoristas80,
    ReciboCaja,
    Comanda,
    Ticket,
    ReciboServicios,
    Cuantas
  };
  // Its name relative to the text templates folder ("Ticket.txt",
  // "Recibo_Servicios/...").
  static QString NombrePlantillaTexto(PlantillaTexto p);
  // Every one of them, in the order above.
  static QStringList PlantillasTexto();

 private:
  std::array<typeConfiguracionReporte, NumeroReportes> entradas_{};
  bool llena_ = false;
};
