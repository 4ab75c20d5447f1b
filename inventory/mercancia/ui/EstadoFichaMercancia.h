#pragma once
#include <QString>

// The visible, enabled and locked state of every control of the goods
// window, worked out from the window's state alone so that one function
// decides it for every path (a new document, a draft, a stored one, the
// intro, an entry, an exit, a web order).
struct EstadoFichaMercancia {
  struct Condiciones {
    // The document fields are shown.
    bool Campos = false;
    // The document can be composed (a new document or a stored draft).
    bool Componiendo = false;
    // Web-order mode on the central installation.
    bool ModoWeb = false;
    // The window receives entries distributed by the web service.
    bool RecepcionWeb = false;
    // The document has lines.
    bool ConRenglones = false;
    // The line in the line-entry strip may be edited.
    bool LineaEditable = false;
    bool ModoImportado = false;
    bool Entrada = true;
    bool Realizado = false;
    bool Anulado = false;
    bool PedidoWebCompleto = false;
    bool PermitirEdicion = true;
    bool PermitirAnular = false;
    bool PermisoGuardarOrden = false;
    bool PermisoValidarRecepcion = true;
    bool PermisoLiberarSeriales = false;
    bool PermisoDescuento = false;
    // The workstation may enter imports.
    bool EstacionImportacion = false;
    // The item card may not be opened from this window.
    bool ArticuloBloqueado = false;
    // A stored document was opened by its key (not through the search).
    bool AbiertoPorClave = false;
    bool RegistroUnico = false;
    // The order number was given by whoever started the document.
    bool PedidoFijo = false;
  };

  // Header.
  bool IntroVisible = false;
  bool CodigoHabilitado = false;
  bool DescargarWebVisible = false;
  bool CamposVisibles = false;
  bool EtiquetaArticuloHabilitada = false;
  bool DocumentosBloqueados = false;
  bool PedidoBloqueado = false;
  bool FechasHabilitadas = false;
  bool DestinoVisible = false;
  bool PuntoDestinoHabilitado = false;
  bool ProcedenciaVisible = false;
  bool ProcedenciaBloqueada = true;
  bool TasaVisible = false;
  bool DivisaHabilitada = false;
  bool CorrelativosVisibles = false;
  bool CorrelativosHabilitados = false;
  bool ItemHabilitado = false;
  // Bottom strip.
  bool ArticuloHabilitado = false;
  bool ValidarHabilitado = false;
  QString TextoValidar;
  bool SubTotalHabilitado = false;
  bool GuardarOrdenHabilitado = false;
  bool EmitirHabilitado = false;
  bool AnularVisible = false;
  bool AnularHabilitado = false;
  bool SerialesVisible = false;
  bool SerialesHabilitado = false;
  bool QuitarHabilitado = false;
  bool PanelLineaVisible = false;
  bool PanelInformacionVisible = false;
  bool EdicionLineaVisible = false;
  bool DescripcionHabilitada = false;
  bool DepositoBloqueado = true;
  bool UnidadBloqueada = true;
  bool CantidadHabilitada = false;
  bool CantidadBloqueada = true;
  bool CostoHabilitado = false;
  bool CostoBloqueado = false;
  bool DescuentoHabilitado = false;
  bool DescuentoBloqueado = true;
  bool AgregarHabilitado = false;
  bool RevisarHabilitado = true;

  static EstadoFichaMercancia Calcular(const Condiciones& c);
};
