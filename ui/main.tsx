// The page's entry: alerts routed to the host, then the application.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { routeAlertsToHost } from './data';
import { App } from './shell/App';
import './styles/app.css';

// Before any view: the interface language wraps this alert with its translation.
routeAlertsToHost();

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
