#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

class clsDB;
class clsOpcionManager;
class clsZelVuzazir;

// Every stored setting of fiscal printing, in one place: the workstation's
// options 70 to 79 (section "Impresora Fiscal" of the option store), the
// workstation's own registry values of the sections "Impresora Fiscal",
// "IFEPSON", "IFBEMATECH" and "IFBMC", the database variables IF_INCCOR and
// IF_NOTAPIE shared by every workstation, and the electronic-invoice issuer
// values of the current company and branch.
//
// Cargar gives what the options window shows: a value that is missing reads
// as its default and one out of range as the tables of each setting say, so
// saving it back stores a valid value. The readers that default a value
// differently (the drivers) have their own readers below.
class ConfiguracionImpresoraFiscal {
 public:
  // Printer type codes (option 71).
  static constexpr qint32 kTipoCola = -1;
  static constexpr qint32 kTipoEpson = 0;
  static constexpr qint32 kTipoBMC = 1;
  static constexpr qint32 kTipoNPF542 = 2;
  static constexpr qint32 kTipoBematech = 3;
  static constexpr qint32 kTipoVMAX = 4;
  static constexpr qint32 kTipoCFDI = 5;
  // The cashier key the BMC/HKA printers come with; the driver sends the
  // same when nothing is stored.
  static constexpr qint32 kClaveCajeroPredeterminada = 1;
  static inline const QString kEtiquetaOCPredeterminada = QStringLiteral("Ord. Compra:");

  // --- Options 70 to 79.
  bool Habilitada = false;
  qint32 Tipo = kTipoBMC;
  qint32 Puerto = 1;
  bool VentasPorOficina = true;
  bool PuntoDeVenta = true;
  bool PreguntarVentasPorOficina = true;
  bool PreguntarPuntoDeVenta = false;
  bool Compartir = false;
  bool CierreCaja = false;
  bool OperacionCaja = false;

  // --- "Impresora Fiscal".
  qint32 ColumnasDisplay = 20;
  bool Seriales = true;
  bool Barcode = false;
  bool OptimizarPrecio = false;
  bool ObligarDescripcionCompleta = false;
  bool ImprimirCodigoItem = false;
  bool IncluirOC = false;
  QString EtiquetaOC = kEtiquetaOCPredeterminada;
  qint32 ImprimirOrdenCompra = -1;

  // --- "IFEPSON".
  QString EpsonModelo = QStringLiteral("PF220");
  bool EpsonModoEconomico = false;
  bool EpsonSensorPapel = true;
  qint32 EpsonModoOperacion = 0;
  bool EpsonAbrirGaveta = true;

  // --- "IFBEMATECH".
  qint32 BematechModoDescripcion = 0;
  bool BematechIgnorarRestriccionSerial = false;
  qint32 BematechIncluirIVA = 0;

  // --- "IFBMC". The country, the total pointer and the acknowledgement
  // follow the sub-model when saved.
  qint32 BMCModelo = 0;
  qint32 BMCDatosCliente = 0;
  qint32 BMCModoTasas = 0;
  qint32 BMCLineasRenglon = 6;
  qint32 BMCCopias = 0;
  qint32 BMCClaveCajero = kClaveCajeroPredeterminada;

  // --- Database variables.
  bool IncrementarCorrelativoInterno = true;
  bool SolicitarNotaPie = false;

  // --- Electronic-invoice issuer (upper case, trimmed).
  QString CFDIRegimen;
  QString CFDIEstado;
  QString CFDICalle;
  QString CFDICodigoPostal;
  QString CFDIColonia;
  QString CFDILocalidad;
  QString CFDIMunicipio;
  QString CFDINumeroExterior;
  QString CFDINumeroInterior;

  // Reads everything. Options 70, 71, 78 and 79 are read fresh from the
  // registry, the others from the store's loaded copy. Without a database
  // object the variables keep their defaults; without a company module the
  // issuer values stay empty.
  static ConfiguracionImpresoraFiscal Cargar(clsZelVuzazir& zel, clsOpcionManager& opciones, clsDB* db);
  // Writes everything back, the options at once so that every process of
  // the workstation sees them; values are normalised first. The issuer
  // values of the branch are written only for the electronic-invoice type,
  // the only one that prints with them. False at the first write that
  // failed.
  bool Guardar(clsZelVuzazir& zel, clsOpcionManager& opciones, clsDB* db) const;

  // The sub-model rules of the BMC/HKA family.
  static QString PaisBMC(qint32 modelo) { return modelo == 4 ? QStringLiteral("pa") : QStringLiteral("ve"); }
  static qint32 PunteroTotalBMC(qint32 modelo) { return modelo == 3 ? 3 : 4; }
  static bool ForzarNoAckBMC(qint32 modelo) { return modelo == 1; }

  // Brings every value into its range, as a load does.
  void Normalizar();

  // The file a key of the electronic invoice was read from is kept whole;
  // its password is stored sealed under this installation's key (the
  // company's branch values seal it). False when the value could not be
  // stored.
  static bool GuardarArchivoCFDI(const QString& idVariable, const QString& rutaArchivo);
  static bool GuardarClaveCFDI(const QString& clave);
  // The stored password in the clear; nothing when none is stored or it
  // cannot be opened here.
  static std::optional<QString> ClaveCFDI();

  // What the drivers read when a value is missing, as they read it.
  static qint32 ModoOperacionEpson(clsZelVuzazir& zel);
  static bool Cache(clsZelVuzazir& zel);
  static qint32 ProtocoloParaDevolucionBMC(clsZelVuzazir& zel);
  static bool AbrirGavetaBematech(clsZelVuzazir& zel);
};
